#pragma once
// What the player is told about the preference store: the game shows the
// latest notice on screen for a moment (a banner), so that a save that could
// not be written or a store brought back from its backup is never only a
// line in the log. The serial grows with every notice, so a reader that
// remembers the last serial it showed sees each notice once.
namespace engine {

enum class PreferenceNoticeKind {
    None = 0,
    RestoredFromBackup,  // the file was damaged; the last good copy came back
    StartedFresh,        // the file was damaged and there was no good copy
    ReadOnly,            // progress shows but cannot be saved (read-only storage)
    NotSaving,           // saving fails for now (full disk, I/O); retried
    SavingAgain,         // saving works again after NotSaving or ReadOnly
};

struct PreferenceNotice {
    int serial = 0;
    PreferenceNoticeKind kind = PreferenceNoticeKind::None;
};

}  // namespace engine
