// libcanberra, loaded when the first sound is played rather than when the
// program starts: most runs never play one, and the library brings six more
// (Ogg Vorbis, libltdl, tdb) that would otherwise be loaded and relocated
// before the window shows.
#pragma once

#include <canberra.h>

namespace toolkit {

// The libcanberra functions the wave player calls.
struct CanberraLibrary {
    decltype(&ca_context_create) contextCreate;
    decltype(&ca_context_set_driver) contextSetDriver;
    decltype(&ca_context_change_props) contextChangeProps;
    decltype(&ca_context_open) contextOpen;
    decltype(&ca_context_destroy) contextDestroy;
    decltype(&ca_context_play_full) contextPlayFull;
    decltype(&ca_context_cancel) contextCancel;
    decltype(&ca_proplist_create) proplistCreate;
    decltype(&ca_proplist_sets) proplistSets;
    decltype(&ca_proplist_destroy) proplistDestroy;
};

// The library's functions, loaded on the first call and kept for the rest
// of the run; nullptr when the library or one of them is missing (then no
// sound can be played). Call from the GUI thread.
const CanberraLibrary* LoadCanberra();

}  // namespace toolkit
