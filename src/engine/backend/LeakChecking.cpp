// Keeps the system's libraries out of the leak checker's reports.
#ifdef __SANITIZE_ADDRESS__

// The OpenGL driver holds a little memory in its static variables. Unloading it would make that look leaked.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

// A small block is lost in there once, when SDL starts its video on a machine with no session bus.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
