#include "engine/events/Log.h"

int main() {
    engine::Log::Info("spycity");
    return 0;
}
