// The player's stored identity (name, avatar, accounts), as read at start.
// Whatever the text, the identity in use has a name and an avatar of the set,
// and what it saves reads back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Logger.h"
#include "progression/MyUserDataSO.h"

namespace {

// The persisted string, kept in memory.
class StoredText : public ISaveAndLoadData<std::string> {
public:
    std::string text;

    const std::string& GetKeyPrefix() const override { return key; }
    std::string GetValue() const override { return text; }
    void Save(const std::string&, std::string value) override { text = std::move(value); }
    void Save(std::string value) override { text = std::move(value); }
    void Load() override {}
    void ReturnDefault() override { text.clear(); }

private:
    std::string key = "my_user_data";
};

void CheckInUse(const MyUserDataSO& me) {
    const UserData data = me.GetValue();
    if (data.nameDisplay.empty() || data.avatarIndex < 0 || data.avatarIndex >= me.avatarCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    StoredText stored;
    stored.text.assign(reinterpret_cast<const char*>(data), size);
    MyUserDataSO me;
    me.storedAccountData = &stored;
    me.Load();
    CheckInUse(me);
    // The saved form of what is in use is read back unchanged.
    const std::string saved = stored.text;
    MyUserDataSO again;
    again.storedAccountData = &stored;
    again.Load();
    if (stored.text != saved) std::abort();
    CheckInUse(again);
    return 0;
}
