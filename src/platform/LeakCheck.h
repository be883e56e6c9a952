#pragma once

/// Keeps the leak check of a sanitized build able to name what it finds. The check runs after the
/// application has closed its display, which unloads the graphics driver and the platform plug-in: their
/// allocations would then be told as "<unknown module>", or under whatever came to lie at their
/// addresses, and no suppression could name them. Call `keepLoadedLibrariesForLeakCheck` while the
/// application still lives; in a build without the address sanitizer it does nothing.

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

/// Marks every library that is loaded now as never to be unloaded.
inline void keepLoadedLibrariesForLeakCheck()
{
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // Opening again with RTLD_NODELETE only raises the count and sets the flag; the library's
            // own dlclose calls then leave it in place.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}
