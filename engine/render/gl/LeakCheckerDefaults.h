#pragma once
// The leak checker's settings for a program that draws with GL. Include this header in exactly
// one file of each such program (the file with main(), or a test's drawing fixture).
//
// Mesa's driver keeps per-thread state in thread-local storage of libraries it loads at run
// time, and the leak checker of this toolchain misreads that storage when it scans it at exit
// (it stops with "Tracer caught signal 11" now and then, and the program exits 1). The scan of
// thread-local storage is left out; what then seems to leak, held only there, is the dynamic
// loader's bookkeeping and SDL's per-thread error text.

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer looks these names up; they are its, not ours.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "use_tls=0:print_suppressions=0";
}
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_new_object\n"
           "leak:_dl_allocate_tls\n"
           "leak:*tls_get_addr*\n"
           "leak:libSDL2\n";
}

#endif
