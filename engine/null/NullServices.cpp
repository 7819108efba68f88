/*
 * Each accessor returns a function-local static, built on its first call and shared by all
 * callers.
 */
#include "engine/null/NullServices.h"

namespace engine {

AdClient& noAdClient() {
    static NullAdClient none;
    return none;
}

Analytics& noAnalytics() {
    static NullAnalytics none;
    return none;
}

GameService& noGameService() {
    static NullGameService none;
    return none;
}

}  // namespace engine
