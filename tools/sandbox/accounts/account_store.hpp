#pragma once

#include "base/files.hpp"
#include "sandbox/accounts/background_writer.hpp"
#include "sandbox/accounts/character.hpp"
#include "sandbox/accounts/password.hpp"

#include <mutex>

namespace quarne::sandbox {

/// The accounts and their characters. Any thread may use it. A change takes effect at once and is saved in the
/// background, so it must not be confirmed before `IsSaved`. One that raises a `Refusal` changes nothing.
class AccountStore {
public:
    static constexpr std::uint16_t CharacterSlots = 6;

    /// Keeps "accounts.json" in the folder, or nothing without one. Raises `InvalidData` for a damaged file.
    AccountStore(const base::Path& folder, int passwordIterations);

    /// Waits for the disk, and undoes an account that cannot be saved.
    base::Uuid Register(std::string_view name, std::string_view password);
    base::Uuid Authenticate(std::string_view name, std::string_view password) const;

    std::vector<Character> CharactersOf(const base::Uuid& account) const;
    Character CreateCharacter(const base::Uuid& account, const protocol::CharacterCreateRequest& request);
    void Save(const Character& character);

    /// Stands for all changes so far.
    BackgroundWriter::Edition Edition() const { return writer ? writer->Newest() : 0; }
    bool IsSaved(BackgroundWriter::Edition edition) const { return !writer || writer->IsOnDisk(edition); }

private:
    struct Account {
        std::string Id;
        std::string Name;
        PasswordHash Password;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Id, "id");
            json.Field(self.Name, "name");
            json.Field(self.Password, "password");
        }
    };

    struct Document {
        std::vector<Account> Accounts;
        std::vector<Character> Characters;

        const Account* FindAccount(std::string_view name) const;
        static void Describe(auto& self, auto& json) {
            json.Field(self.Accounts, "accounts");
            json.Field(self.Characters, "characters");
        }
    };

    void StartSaving();

    std::optional<BackgroundWriter> writer;
    int iterations;
    mutable std::mutex mutex;
    Document document;
};

}  // namespace quarne::sandbox
