// The banner that tells the player about the preference store: each notice
// shows once, in the player's language, for a few seconds, and takes no tap.
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "app/StorageNoticeBanner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace {

using engine::PreferenceNoticeKind;

// A store whose notices the test sets.
class NoticeStore : public engine::MemoryPreferenceStore {
public:
    engine::PreferenceNotice LatestNotice() const override { return notice; }
    void Tell(PreferenceNoticeKind kind) {
        // Each call gets a new serial, so telling the same kind twice still makes two distinct
        // notices.
        ++notice.serial;
        notice.kind = kind;
    }
    engine::PreferenceNotice notice;
};

class StorageNoticeBannerTest : public FrontendFixture {
protected:
    StorageNoticeBanner& Build() { return StorageNoticeBanner::Build(scene->Root(), notices); }
    // Finds the text on screen by asking which of the five labels on the card is active, and
    // returns that label's text. When none is active it returns an empty string.
    const std::string& ShownText() {
        for (const char* key : {"storage_notice_restored", "storage_notice_fresh", "storage_notice_read_only",
                                "storage_notice_not_saving", "storage_notice_saving_again"}) {
            engine::SceneObject& text = Find(std::string("storage_notice/card/") + key);
            if (text.ActiveInHierarchy()) return text.GetComponent<engine::Label>()->text;
        }
        // Static, because the function returns a reference that has to outlive the call.
        static const std::string none;
        return none;
    }
    NoticeStore notices;
};

TEST_F(StorageNoticeBannerTest, EachNoticeShowsOnceForAFewSecondsAndTakesNoTap) {
    auto& banner = Build();
    // The store starts with a notice of kind None, which must leave the card inactive.
    Frames(2);
    EXPECT_EQ(banner.Showing(), PreferenceNoticeKind::None);
    EXPECT_FALSE(Find("storage_notice/card").ActiveInHierarchy()) << "nothing to tell draws nothing";

    notices.Tell(PreferenceNoticeKind::RestoredFromBackup);
    Seconds(0.5f);
    EXPECT_EQ(banner.Showing(), PreferenceNoticeKind::RestoredFromBackup);
    EXPECT_EQ(ShownText(), "Your saved data was damaged and has been restored from a backup.");
    EXPECT_FALSE(Find("storage_notice/card").GetComponent<engine::CanvasGroup>()->blocksRaycasts);

    // Together with the half second already passed, this runs beyond the full show time, so the
    // notice must be gone. The store still returns it as the latest, which means the banner has to
    // remember that it was shown.
    Seconds(StorageNoticeBanner::SHOW_SECONDS);
    EXPECT_EQ(banner.Showing(), PreferenceNoticeKind::None);
    EXPECT_FALSE(Find("storage_notice/card").ActiveInHierarchy());

    notices.Tell(PreferenceNoticeKind::NotSaving);
    Seconds(0.5f);
    EXPECT_EQ(banner.Showing(), PreferenceNoticeKind::NotSaving);
    EXPECT_NE(ShownText().find("cannot be saved right now"), std::string::npos) << ShownText();
}

// Covers 7 languages times 5 kinds, 35 texts in all, using one banner that has to follow the
// language while it exists.
TEST_F(StorageNoticeBannerTest, EveryNoticeHasItsTextInEveryLanguage) {
    Build();
    for (int language = 0; language < 7; ++language) {
        Language().Save(language);
        // Saving alone tells nobody; raising the channel is what announces the change.
        LanguageChannel().Raise(language);
        for (auto kind : {PreferenceNoticeKind::RestoredFromBackup, PreferenceNoticeKind::StartedFresh,
                          PreferenceNoticeKind::ReadOnly, PreferenceNoticeKind::NotSaving,
                          PreferenceNoticeKind::SavingAgain}) {
            notices.Tell(kind);
            Seconds(0.5f);
            // The length check also catches the empty string that ShownText gives when no label is
            // active.
            EXPECT_GT(ShownText().size(), 10u) << "language " << language << ", notice " << static_cast<int>(kind);
            // Finding the key's own prefix in the text would mean that the lookup had returned the
            // key.
            EXPECT_EQ(ShownText().find("storage_notice"), std::string::npos) << "a word-table key, not a text";
        }
    }
}

}  // namespace
