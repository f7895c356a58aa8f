// Linked into every program of a sanitizer build. The sanitizers and the loader fix these names.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// Fontconfig and D-Bus, which SDL starts, keep their state until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// What a graphics driver still holds would look leaked once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// NOLINTEND(bugprone-reserved-identifier)
