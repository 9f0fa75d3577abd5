import java.util.List;
public class A {
 private int n;
}
