// Another program on the display: grabs the key combinations given (X key code and modifier
// mask, "29:12"), says "grabbed" or "refused" for each on one line, and holds them until its
// standard input closes.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    for (int i = 1; i < argc; ++i) {
        const int code = std::atoi(argv[i]);
        const char* colon = std::strchr(argv[i], ':');
        const auto mask = uint16_t(colon ? std::atoi(colon + 1) : 0);
        xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_grab_key_checked(connection, 0, root, mask, xcb_keycode_t(code), XCB_GRAB_MODE_ASYNC,
                                             XCB_GRAB_MODE_ASYNC));
        std::printf("%s\n", error ? "refused" : "grabbed");
        std::free(error);
    }
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    xcb_disconnect(connection);
    return 0;
}
