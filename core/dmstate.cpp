// The dialog state shared by the dialog manager, key and mouse handling,
// navigation, layout and drawing, and the one list of the pointers into
// fields and viewports that outlive a call, which every release goes by.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/dmstate.h"
#include "core/svc.h"

FLD *currentField;
FLD *targetField;
VPB *currentViewport;
u16 redrawWindow;
u16 redrawFields;
u16 redrawField;
u16 openAtLast;
u16 keyFromButton;
u16 entryPending;
s16 keyAreaMode = 2;
BARCHOICE barChoiceTable[10];

FLD *pointerField;
VPB *pointerViewport;
VPB *pressedViewport;
u16 mouseHit;
FLD *hotChoice;

FLD core_anchorgone = [] {
    FLD f{};
    std::memcpy(f.eye, "FLD", 4);
    return f;
}();

namespace {

enum Role { CURSOR, POINTER, BARTABLE, ANCHOR };

// The list. fn(pointer, name, role) is called with a reference to each.
template <class Fn> void eachSlot(Fn &&fn) {
    fn(currentField, "currentField", CURSOR);
    fn(targetField, "targetField", CURSOR);
    fn(currentViewport, "currentViewport", CURSOR);
    fn(pointerField, "pointerField", POINTER);
    fn(hotChoice, "hotChoice", POINTER);
    fn(pointerViewport, "pointerViewport", POINTER);
    fn(pressedViewport, "pressedViewport", POINTER);
    for (BARCHOICE &e : barChoiceTable)
        fn(e.field, "barChoiceTable", BARTABLE);
    // Unbound (in tests before binding) there are no windows.
    for (WINDOW *w = svc.TOPWIN ? svc.TOPWIN(254, 255) : nullptr; w; w = w->below)
        fn(w->anchorField, "anchorField", ANCHOR);
}

template <class T> constexpr bool isField = std::is_same_v<std::remove_cvref_t<T>, FLD *>;

} // namespace

void core_forget(void) {
    eachSlot([](auto *&p, const char *, Role role) {
        if (role == CURSOR || (role == POINTER && isField<decltype(p)>))
            p = nullptr;
    });
}

void core_fieldgoing(const FLD *f) {
    if (f == nullptr || f == &core_anchorgone)
        return;
    eachSlot([f](auto *&p, const char *, Role role) {
        if constexpr (isField<decltype(p)>) {
            if (p == f)
                p = role == ANCHOR ? &core_anchorgone : nullptr;
        }
    });
}

void core_fieldsgoing(const VPB *vp) {
    if (vp == nullptr)
        return;
    for (const FLD *f = vp->fields; f != nullptr; f = f->next)
        core_fieldgoing(f);
    if (currentViewport == vp)
        currentViewport = nullptr;
}

void core_viewportgoing(const VPB *vp) {
    if (vp == nullptr)
        return;
    eachSlot([vp](auto *&p, const char *, Role) {
        if constexpr (!isField<decltype(p)>) {
            if (p == vp)
                p = nullptr;
        }
    });
}

const char *core_pointsinto(const void *block, size_t size) {
    const char *found = nullptr;
    const char *lo = (const char *)block;
    eachSlot([&](auto *&p, const char *name, Role) {
        const char *at = (const char *)p;
        // Compared as addresses: p may point anywhere, or nowhere.
        if (found == nullptr && p != nullptr &&
            (uintptr_t)at >= (uintptr_t)lo && (uintptr_t)at - (uintptr_t)lo < size)
            found = name;
    });
    return found;
}

void core_eachpointer(void (*fn)(const void *, bool, const char *, void *),
                      void *ctx) {
    eachSlot([&](auto *&p, const char *name, Role) {
        if (p != nullptr)
            fn(p, isField<decltype(p)>, name, ctx);
    });
}
