/*
 * Opens libcanberra.so.0 with dlopen on the first call to LoadCanberra and fills a CanberraLibrary
 * with its functions, each looked up by name. The outcome, the table or nullptr, is kept in a
 * function-local static, so later calls return it and a failed open is not tried again.
 */
#include "canberralibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace toolkit {

namespace {

// The functions of an opened library; false when one is missing.
bool Resolve(void* library, CanberraLibrary& api) {
    bool complete = true;
    // Each lookup casts the symbol to the type of the field it fills, so one lambda serves every
    // signature.
    const auto resolve = [library, &complete](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        // A miss does not stop the lookups; the caller then drops the whole table.
        if (function == nullptr) complete = false;
    };
    resolve(api.contextCreate, "ca_context_create");
    resolve(api.contextSetDriver, "ca_context_set_driver");
    resolve(api.contextChangeProps, "ca_context_change_props");
    resolve(api.contextOpen, "ca_context_open");
    resolve(api.contextDestroy, "ca_context_destroy");
    resolve(api.contextPlayFull, "ca_context_play_full");
    resolve(api.contextCancel, "ca_context_cancel");
    resolve(api.proplistCreate, "ca_proplist_create");
    resolve(api.proplistSets, "ca_proplist_sets");
    resolve(api.proplistDestroy, "ca_proplist_destroy");
    return complete;
}

}  // namespace

const CanberraLibrary* LoadCanberra() {
    static const CanberraLibrary* const loaded = []() -> const CanberraLibrary* {
        // Never closed: its sound server connection runs threads of its own.
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        static CanberraLibrary api{};
        if (!Resolve(library, api)) return nullptr;
        return &api;
    }();
    return loaded;
}

}  // namespace toolkit
