/*
 * Checks easing curves, single tweens, sequences and the animation base class by advancing time by
 * hand and reading the animated values. Time moves in two ways: scene.Tick goes through the frame
 * driver, as in the game, while TweenManager::Step advances the tweens directly and allows exact
 * midpoints. The tweens belong to the static TweenManager rather than to a test, and one test
 * expects its count to be zero, so a test should leave none running.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Sequence.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/Tweens.h"

using namespace engine;

namespace {

struct TweenScene : uitest::UiTestScene {
    SceneObject& card = Box("card", 0, 0, 100, 100);
    CanvasGroup& group = card.AddComponent<CanvasGroup>();
    // Frames of exactly 0.05 s keep the expected values exact.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. Without it, a quotient just under a whole
        // number would be cut down and lose a frame.
        const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
        for (int i = 0; i < frames; ++i) scene.Tick(0.05f);
    }
};

}  // namespace

TEST(Easing, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    const Ease all[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad,
                        Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::OutBack,
                        Ease::InSine,  Ease::OutSine,  Ease::InOutSine};
    for (Ease ease : all) {
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(ease, 2.0f), 1.0f, 1e-5f);  // clamped
    }
    // At 0.5, InQuad gives 0.5 squared = 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
    EXPECT_LT(EaseValue(Ease::InSine, 0.5f), 0.5f);
}

TEST(Tweens, RunOnGameTimeAfterTheirDelayAndComplete) {
    TweenScene ui;
    ui.group.alpha = 0.0f;
    int completed = 0;
    // The delay of 0.2 and the fade of 0.4 make 0.6 s in all.
    Tween fade = Tweens::Fade(ui.group, 1.0f, 0.4f).SetEase(Ease::Linear).SetDelay(0.2f).OnComplete([&] {
        ++completed;
    });
    ui.Run(0.1f);  // the driver joins on the first frame; still in the delay after this
    EXPECT_FLOAT_EQ(ui.group.alpha, 0.0f);
    ui.Run(0.3f);
    // Eight frames have run and the first counts as no time, so 0.35 s have passed. Less the delay
    // that is 0.15 of 0.4, or alpha 0.375, which is why the tolerance is as wide as 0.13.
    EXPECT_NEAR(ui.group.alpha, 0.5f, 0.13f);  // the frame the driver joined on counts as no time
    ui.Run(0.5f);
    EXPECT_FLOAT_EQ(ui.group.alpha, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fade.IsActive());
    fade.Kill(true);  // a finished handle is harmless
    EXPECT_EQ(completed, 1);
}

TEST(Tweens, StartFromTheValueAtTheirStartNotAtCreation) {
    TweenScene ui;
    Tween move = Tweens::AnchorPosX(ui.card, 100.0f, 0.1f).SetDelay(0.1f);
    ui.card.Layout().anchoredPosition.x = 50.0f;  // changed before the delay is over
    TweenManager::Step(0.15f);
    // 0.05 s of the 0.1 s move are done, and no ease was set, so OutQuad applies: 50 + 50 * 0.75 =
    // 87.5. A start value taken at creation would give 75 instead.
    EXPECT_NEAR(ui.card.Layout().anchoredPosition.x, 50.0f + 50.0f * EaseValue(Ease::OutQuad, 0.5f), 0.01f);
    TweenManager::Step(1.0f);
    EXPECT_FLOAT_EQ(ui.card.Layout().anchoredPosition.x, 100.0f);
    EXPECT_FALSE(move.IsActive());
}

TEST(Tweens, KillStopsWhereItIsOrJumpsToTheEnd) {
    TweenScene ui;
    int completed = 0, killed = 0;
    Tween grow = Tweens::Scale(ui.card, 2.0f, 1.0f).SetEase(Ease::Linear);
    grow.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    TweenManager::Step(0.5f);
    // A plain Kill keeps the value reached, halfway from 1 to 2, and reports the kill but no
    // completion.
    grow.Kill();
    EXPECT_FLOAT_EQ(ui.card.Layout().scale.x, 1.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    TweenManager::Step(1.0f);
    EXPECT_FLOAT_EQ(ui.card.Layout().scale.x, 1.5f);

    Tween turn = Tweens::Rotate(ui.card, 90.0f, 1.0f).OnComplete([&] { ++completed; });
    // Kill(true) writes the end value and runs OnComplete even though no step has run for this
    // tween.
    turn.Kill(true);
    EXPECT_FLOAT_EQ(ui.card.Layout().rotation, 90.0f);
    EXPECT_EQ(completed, 1);

    // Two tweens on one object, so that KillTarget has to remove both and not just the first.
    Tweens::Height(ui.card, 300.0f, 1.0f);
    Tweens::Size(ui.card, {10.0f, 10.0f}, 1.0f);
    EXPECT_TRUE(TweenManager::IsTweening(ui.card));
    TweenManager::KillTarget(ui.card);
    EXPECT_FALSE(TweenManager::IsTweening(ui.card));
}

TEST(Tweens, DieWithTheirTargetObject) {
    TweenScene ui;
    auto& cell = ui.Box("cell", 0, 0, 10, 10);
    auto& image = ui.Panel(cell);
    int calls = 0;
    Tween fill = Tweens::Fill(image, 0.0f, 1.0f).OnComplete([&] { ++calls; });
    Tween colour = Tweens::ColorTo(image, Color::FromHex("#E5484D"), 1.0f);
    ui.Run(0.2f);
    // Destroy waits for the end of the frame, so the tweens are checked only after the next Run.
    // The references cell and image must not be used after that.
    cell.Destroy();
    ui.Run(0.1f);  // destroyed at the end of this frame
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(colour.IsActive());
    ui.Run(2.0f);  // would write into freed memory under the sanitizer if still alive
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST(Tweens, SequencesRunInOrderAndJoinRunsAlongside) {
    TweenScene ui;
    std::vector<std::string> order;
    Sequence seq(&ui.card);
    // Timeline: move and fade from 0 to 0.2, callback at 0.2, rest until 0.3, move back until 0.5.
    // Join adds nothing to the length because the fade starts with the move.
    seq.Append(Tweens::AnchorPosX(ui.card, 100.0f, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(ui.group, 0.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { order.push_back("moved"); })
        .AppendInterval(0.1f)
        .Append(Tweens::AnchorPosX(ui.card, 0.0f, 0.2f).SetEase(Ease::Linear));
    Tween handle = seq.Handle().OnComplete([&] { order.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);

    TweenManager::Step(0.1f);
    EXPECT_NEAR(ui.card.Layout().anchoredPosition.x, 50.0f, 0.01f);
    EXPECT_NEAR(ui.group.alpha, 0.5f, 0.01f);
    // The time is now 0.25, past the callback and inside the rest.
    TweenManager::Step(0.15f);
    EXPECT_EQ(order, std::vector<std::string>{"moved"});
    EXPECT_NEAR(ui.card.Layout().anchoredPosition.x, 100.0f, 0.01f);  // resting in the interval
    // At 0.4 the second move is halfway from 100 to 0. It has to read its start value when it
    // begins, since x was still 0 when the sequence was built.
    TweenManager::Step(0.15f);
    EXPECT_NEAR(ui.card.Layout().anchoredPosition.x, 50.0f, 0.01f);  // the second move started from 100
    TweenManager::Step(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "done"}));
    EXPECT_FALSE(handle.IsActive());

    // Killing a sequence stops its children with it.
    Sequence again;
    Tween child = Tweens::AnchorPosX(ui.card, 500.0f, 1.0f);
    again.Append(child);
    // The child is killed through the sequence before any step, so x keeps the 0 left by the
    // earlier sequence.
    again.Handle().Kill();
    EXPECT_FALSE(child.IsActive());
    TweenManager::Step(0.5f);
    EXPECT_FLOAT_EQ(ui.card.Layout().anchoredPosition.x, 0.0f);
}

TEST(Tweens, ShakeReturnsHomeAndZeroDurationLandsOnTheNextStep) {
    TweenScene ui;
    // A home position other than zero tells a return to the start apart from a reset to the
    // origin.
    ui.card.Layout().anchoredPosition = {40.0f, 7.0f};
    Tweens::Shake(ui.card, 20.0f, 0.25f);
    TweenManager::Step(0.03f);
    EXPECT_NE(ui.card.Layout().anchoredPosition.x, 40.0f);
    TweenManager::Step(0.3f);
    EXPECT_FLOAT_EQ(ui.card.Layout().anchoredPosition.x, 40.0f);
    EXPECT_FLOAT_EQ(ui.card.Layout().anchoredPosition.y, 7.0f);

    Tweens::Fade(ui.group, 0.0f, 0.0f);
    // Even a step of 0 seconds finishes a tween of zero duration. The value is set by the step,
    // not by the Fade call.
    TweenManager::Step(0.0f);
    EXPECT_FLOAT_EQ(ui.group.alpha, 0.0f);
}

namespace {

// Smallest concrete animation for testing the base class. Play stores its tween in the inherited
// member, which gives KillAnimation something to stop. The completion handler captures this, so
// the component has to outlive the tween, and it holds callBack by value because the handler runs
// after Play has returned.
class PulseAnimation : public TweenAnimation {
public:
    void Play(std::function<void()> callBack) override {
        tween = Tweens::Scale(Object(), 1.2f, animDuration).SetDelay(delay).OnComplete([this, callBack] {
            onFinishAnimation.Invoke();
            // The callback is optional, and calling an empty std::function would throw.
            if (callBack) callBack();
        });
    }
};

}  // namespace

TEST(TweenAnimationBase, PlaysFinishesAndKills) {
    TweenScene ui;
    auto& pulse = ui.card.AddComponent<PulseAnimation>();
    pulse.animDuration = 0.2f;
    pulse.delay = 0.1f;
    // The duration includes the delay: 0.1 + 0.2.
    EXPECT_FLOAT_EQ(pulse.DurationPlayAnimation(), 0.3f);
    int finished = 0, killed = 0, called = 0;
    pulse.onFinishAnimation.Bind([&] { ++finished; });
    pulse.onKillAnimation.Bind([&] { ++killed; });
    pulse.Play([&] { ++called; });
    TweenManager::Step(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(called, 1);

    pulse.SetAnimationVariable(std::string("cells"));
    pulse.OnPlayAnimation();
    // 0.15 s is past the delay of 0.1 but short of the end at 0.3, so the kill lands
    // mid-animation. The kill also clears the variable, and the later step must not raise finished
    // above 1.
    TweenManager::Step(0.15f);
    pulse.KillAnimation();
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(pulse.AnimationVariable().has_value());
    TweenManager::Step(1.0f);
    EXPECT_EQ(finished, 1);
}
