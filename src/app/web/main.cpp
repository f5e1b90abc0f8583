// The game in a browser page: main hands the frames to the page's timer and
// returns; the page keeps the game running.
#include "app/web/WebRuntime.h"

int main() {
    return app::WebRuntime::Main();
}
