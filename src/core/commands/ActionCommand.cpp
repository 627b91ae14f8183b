/*
 * Runs the optional action on start; only ActionCommand then completes itself.
 */
#include "core/commands/ActionCommand.h"

namespace zembrolt {

void ActionCommand::Started()
{
    if (_action)
        _action();
    Complete();
}

void DummyCommand::Started()
{
    if (_action)
        _action();
}

} // namespace zembrolt
