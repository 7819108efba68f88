#include <dlfcn.h>

#include <initializer_list>

namespace {

// SDL unloads the GL driver when a window closes; the driver's
// lifetime allocations then show up as leaks from an unknown module, which
// no suppression can name. Keeping the libraries mapped lets the leak
// checker see (and the suppressions skip) them.
struct KeepGraphicsDriversLoaded {
    KeepGraphicsDriversLoaded() {
        for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0", "libGLESv2.so.2",
                                    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                    "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
            dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
} keepGraphicsDriversLoaded;

}  // namespace
