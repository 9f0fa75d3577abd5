// A client of Libsift as a script writes it: the library name of the
// control given, then its import without style sheets. Exits 0 when both
// went as they should.
var importer = new ActiveXObject("Libsift.Importer");
var control = WScript.Arguments(0);
var name = importer.GetLibraryName(control);
WScript.Echo("library: " + name);
var imported = importer.ImportCompleteServer(control, "AX");
WScript.Echo("imported: " + imported + " (" + importer.LastError + "), LibName " + importer.LibName);
WScript.Quit(name == "DESIGNPADLib" && imported && importer.LibName == name ? 0 : 1);
