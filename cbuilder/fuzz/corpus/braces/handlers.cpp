// Two handlers; the first holds braces in a string and a comment.
void CForm::When_cmdOKClick()
{
	if (x) {
		Puts("}");
	}
	/* } */
}

void CForm::Next()
{
}
