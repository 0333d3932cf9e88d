#include "platform/engine/Log.h"

int main() {
    engine::Log::Info("boot: headless");
    return 0;
}
