// the editor's rules for pin: tabs, line ends, control codes and wide bytes
	pin = 1;
int spin, pin;
pin after two control codes
PIN after a form feed   
trailing codes pin
cafépin and piné and épiné
pin_x pinned Pin

two	tabs	pin	here
last line without an end: pin