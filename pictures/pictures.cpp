// A static library needs a source of its own; the pictures themselves reach the linking
// executable as the resource object file that qt_add_resources attaches to this target.
