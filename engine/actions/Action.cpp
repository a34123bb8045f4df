/*
 * Rewinds an interval action so it can run again from time 0.
 */
#include "actions/Action.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

}  // namespace engine
