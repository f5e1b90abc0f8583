// The game executable: everything it does is put together in GameApp.
#include "app/GameApp.h"

int main(int argc, char** argv) {
    return app::GameApp::Main(argc, argv);
}
