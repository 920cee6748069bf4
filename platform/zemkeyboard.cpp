/*
 * Wraps an XCB connection with XKB. The constructor checks the connection, sets up the XKB
 * extension, asks for new-keyboard, map and group-state notifies, and loads the keymap through
 * reload(). reload() compiles the server's keymap with xkbcommon-x11, replaces the held one, finds
 * which of Mod1 to Mod5 carry Alt, Super and NumLock, and rebuilds the ZemKeymap groups. The
 * caller runs its events through isMappingChange and isGroupChange to know when to reload or
 * switch group, and heldByOthers uses the masks reload found. A failed step leaves a translated
 * reason.
 */
#include "zemkeyboard.h"

#include "zemmodifiers.h"

#include <xcb/xcb.h>
// The XKB header names a member "explicit", which C++ reserves.
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>

// Owns the xkbcommon context and keymap, not the connection. device stays -1 until the core
// keyboard is known; xkbEvents is XKB's first event code, 0 when setup failed, which makes both
// event tests answer false.
struct ZemKeyboard::Private
{
    xcb_connection_t* connection = nullptr;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    int device = -1;
    uint8_t xkbEvents = 0;
    // The X modifier masks of Alt, Super, NumLock, from the server's modifier mapping.
    uint16_t alt = XCB_MOD_MASK_1;
    // The usual X assignments, kept until readModifierMapping finds the server's own.
    uint16_t super = XCB_MOD_MASK_4;
    uint16_t numLock = XCB_MOD_MASK_2;

    ~Private()
    {
        // The unref functions take null, so a constructor that stopped early still destroys
        // cleanly.
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }

    void readModifierMapping();
};

ZemKeyboard::ZemKeyboard(xcb_connection_t* connection) : d(std::make_unique<Private>())
{
    d->connection = connection;
    // Returning here leaves context null and device -1, so reload() and activeGroup() stop at
    // their guards and isValid() is false.
    if (!connection || xcb_connection_has_error(connection)) {
        reason = QCoreApplication::translate("ZemKeyboard", "no connection to the X display");
        return;
    }
    uint16_t major = 0;
    uint16_t minor = 0;
    uint8_t baseError = 0;
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, &major, &minor, &d->xkbEvents,
                                     &baseError)) {
        reason = QCoreApplication::translate("ZemKeyboard", "the X display has no keyboard extension (XKB)");
        return;
    }
    d->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // May be -1 when the server names no core keyboard; reload() then refuses.
    d->device = xkb_x11_get_core_keyboard_device_id(connection);
    // The map changes are asked for on this connection; a connection Qt shares asks for them too.
    const uint16_t wanted = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY |
                            XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    // Of the state, only the group: the modifiers change with every key pressed.
    xcb_xkb_select_events_details_t details{};
    details.affectState = XCB_XKB_STATE_PART_GROUP_STATE;
    details.stateDetails = XCB_XKB_STATE_PART_GROUP_STATE;
    // New-keyboard and map notifies are selected whole; state notifies only for the parts that
    // details names, the group.
    xcb_xkb_select_events_aux(connection, XCB_XKB_ID_USE_CORE_KBD, wanted, 0,
                              XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY, 0xff,
                              0xff, &details);
    // Its result is not checked here; isValid() and error() report it.
    reload();
}

ZemKeyboard::~ZemKeyboard() = default;

bool ZemKeyboard::isValid() const
{
    return d->keymap != nullptr;
}

bool ZemKeyboard::reload()
{
    if (!d->context || d->device < 0)
        return false;
    xkb_keymap* keymap =
        xkb_x11_keymap_new_from_device(d->context, d->connection, d->device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        reason =
            QCoreApplication::translate("ZemKeyboard", "the keyboard map of the X display cannot be read");
        return false;
    }
    // The old keymap is released only once a new one compiled, so a failed reload keeps the
    // previous keymap and groups, with the reason set.
    xkb_keymap_unref(d->keymap);
    d->keymap = keymap;
    // After the swap, because the lookup inside reads the new keymap.
    d->readModifierMapping();
    groups = ZemKeymap::fromXkb(keymap);
    return true;
}

int ZemKeyboard::activeGroup() const
{
    if (!d->connection || d->device < 0)
        return 0;
    // A blocking round trip to the server on every call.
    xcb_xkb_get_state_reply_t* reply = xcb_xkb_get_state_reply(
        d->connection, xcb_xkb_get_state(d->connection, xcb_xkb_device_spec_t(d->device)), nullptr);
    if (!reply)
        return 0;
    const int group = reply->group;
    free(reply);
    return group;
}

bool ZemKeyboard::isGroupChange(const void* event, int* group) const
{
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    // The mask drops the bit the server sets on events sent by clients; pad0 holds XKB's own event
    // type.
    if (!d->xkbEvents || (generic->response_type & 0x7f) != d->xkbEvents ||
        generic->pad0 != XCB_XKB_STATE_NOTIFY)
        return false;
    const auto* state = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(generic);
    if (!(state->changed & XCB_XKB_STATE_PART_GROUP_STATE))
        return false;
    *group = state->group;
    return true;
}

void ZemKeyboard::Private::readModifierMapping()
{
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (!reply)
        return;
    // The key codes form 8 rows (Shift, Lock, Control, Mod1 to Mod5), each keycodes_per_modifier
    // wide: with 2 per modifier, Mod1 is row 3 at codes[6] and codes[7], mask 1 << 3, which is
    // Mod1's mask.
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    const auto gives = [this](xcb_keycode_t code, std::initializer_list<xkb_keysym_t> wanted) {
        const xkb_keysym_t* syms = nullptr;
        // Only group 0, level 0 of each key is looked at.
        const int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms);
        for (int i = 0; i < count; ++i) {
            for (xkb_keysym_t sym : wanted) {
                if (syms[i] == sym)
                    return true;
            }
        }
        return false;
    };
    // Shift, Lock and Control are fixed; Mod1 to Mod5 are what the mapping makes them.
    for (int modifier = 3; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[modifier * perModifier + i];
            // Rows are padded with code 0 where a modifier has fewer keys.
            if (!code)
                continue;
            const uint16_t mask = uint16_t(1u << modifier);
            // Alt is tried first on each key; when two rows carry the same modifier's keys, the
            // later row's mask stays.
            if (gives(code, {XKB_KEY_Alt_L, XKB_KEY_Alt_R, XKB_KEY_Meta_L, XKB_KEY_Meta_R}))
                alt = mask;
            else if (gives(code, {XKB_KEY_Super_L, XKB_KEY_Super_R}))
                super = mask;
            else if (gives(code, {XKB_KEY_Num_Lock}))
                numLock = mask;
        }
    }
    free(reply);
}

bool ZemKeyboard::isMappingChange(const void* event) const
{
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    const uint8_t type = generic->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY)
        return reinterpret_cast<const xcb_mapping_notify_event_t*>(generic)->request == XCB_MAPPING_KEYBOARD;
    if (!d->xkbEvents || type != d->xkbEvents)
        return false;
    // XKB's events share one type; the second byte says which.
    const uint8_t xkbType = generic->pad0;
    return xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkbType == XCB_XKB_MAP_NOTIFY;
}

QVector<bool> ZemKeyboard::heldByOthers(const QVector<QPair<int, int>>& combinations)
{
    // All false by default, and all false without a usable connection.
    QVector<bool> held(combinations.size(), false);
    if (!d->connection || xcb_connection_has_error(d->connection))
        return held;
    // The first screen's root window.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(d->connection)).data->root;
    // Shift and Control have fixed X masks; Alt and Super use what the modifier mapping gave.
    const auto maskOf = [this](int modifiers) {
        uint16_t mask = 0;
        mask |= (modifiers & ZemShift) ? XCB_MOD_MASK_SHIFT : 0;
        mask |= (modifiers & ZemCtrl) ? XCB_MOD_MASK_CONTROL : 0;
        mask |= (modifiers & ZemAlt) ? d->alt : 0;
        mask |= (modifiers & ZemSuper) ? d->super : 0;
        return mask;
    };
    struct Grab
    {
        int combination;
        xcb_keycode_t code;
        uint16_t mask;
        xcb_void_cookie_t cookie;
    };
    QVector<Grab> grabs;
    // Four grabs per combination, one for each lock combination below.
    grabs.reserve(combinations.size() * 4);
    for (int i = 0; i < combinations.size(); ++i) {
        const auto code = xcb_keycode_t(combinations.at(i).first);
        const uint16_t mask = maskOf(combinations.at(i).second);
        // Grabs that differ only in CapsLock or NumLock are another client's grab too.
        for (uint16_t extra : {uint16_t(0), uint16_t(XCB_MOD_MASK_LOCK), d->numLock,
                               uint16_t(XCB_MOD_MASK_LOCK | d->numLock)}) {
            const uint16_t full = mask | extra;
            grabs.append({i, code, full,
                          xcb_grab_key_checked(d->connection, 0, root, full, code, XCB_GRAB_MODE_ASYNC,
                                               XCB_GRAB_MODE_ASYNC)});
        }
    }
    // Every grab is queued before the first check, so the server answers them as one batch.
    for (const Grab& grab : qAsConst(grabs)) {
        if (xcb_generic_error_t* error = xcb_request_check(d->connection, grab.cookie)) {
            // Only BadAccess means another client's grab; any other error leaves the entry false.
            if (error->error_code == XCB_ACCESS)
                held[grab.combination] = true;
            free(error);
        } else {
            // The grab succeeded, so it is this client's own and is released at once.
            xcb_ungrab_key(d->connection, grab.code, root, grab.mask);
        }
    }
    // The ungrabs are unchecked requests; the flush sends them without waiting.
    xcb_flush(d->connection);
    return held;
}
