#pragma once

#include "core/commands/Command.h"
#include "engine/tween/Tween.h"

#include <source_location>

namespace zembrolt {

/// Plays a tween, which must not have been played yet, and completes with it. A skip makes the tween jump to its end.
/// If there is no tween, or somebody else kills it, the command never completes.
class TweenCommand : public Command {
public:
    explicit TweenCommand(Tween tween, int skipLevel = 0, std::string memberName = {},
                          std::source_location callSite = std::source_location::current());
    ~TweenCommand() override { StopCounting(); }

    const std::string& MemberName() const { return _memberName; }
    /// Stops the tween where it is and completes.
    void Kill();

    bool TrySkip(int skipLevel = 1, bool isForce = false) override;
    std::string ToString() const override;

protected:
    void Started() override;
    void OnAbandoned() override { StopCounting(); }

private:
    void OnTweenEnded();
    void StopCounting();

    Tween _tween;
    std::string _memberName;
    std::source_location _callSite;
    /// The number of playing tween commands, held while this is one of them.
    std::shared_ptr<int> _count;
    bool _hasReachedEnd = false;
};

} // namespace zembrolt
