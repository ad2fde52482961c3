/*
 * Holds accounts and characters in one in-memory document and hands a full JSON copy of it to the
 * background writer after a change. One mutex guards the document, while password hashing and
 * waiting for the disk happen outside it. Registering waits for the save and takes the account
 * back if that fails; changes to characters return at once, and the caller compares editions to
 * learn when they are on disk.
 */
#include "sandbox/accounts/account_store.hpp"

#include "base/json_record.hpp"
#include "base/text.hpp"
#include "sandbox/refusal.hpp"

#include <algorithm>

namespace quarne::sandbox {
namespace {

bool IsUsableName(std::string_view name) {
    const auto characters = base::ToUtf32(name);
    return !name.empty() && std::ranges::none_of(characters, [](char32_t character) {
        return base::IsControl(character) || character == base::ReplacementCharacter;
    });
}

}  // namespace

AccountStore::AccountStore(const base::Path& folder, int passwordIterations) : iterations(passwordIterations) {
    if (folder.empty())
        return;
    base::CreateFolder(folder);
    const auto file = folder / "accounts.json";
    try {
        if (base::FileExists(file))
            document = base::FromJson<Document>(base::ReadText(file));
    } catch (const base::InvalidData& error) {
        throw base::InvalidData(base::Format("{0} is damaged: {1}", file.string(), error.what()));
    }
    // Comes after loading, so a damaged file raises before there is a writer that could replace
    // it.
    writer.emplace(file);
}

// Ignores case and outer blanks. The pointer leads into the vector, so it holds only while the
// lock is held and no account is added or removed.
const AccountStore::Account* AccountStore::Document::FindAccount(std::string_view name) const {
    const auto found = std::ranges::find_if(
        Accounts, [name](const Account& account) { return base::EqualsIgnoreCase(account.Name, base::Trim(name)); });
    return found == Accounts.end() ? nullptr : &*found;
}

base::Uuid AccountStore::Register(std::string_view name, std::string_view password) {
    Require(IsUsableName(base::Trim(name)), RejectCode::Malformed);
    Require(!password.empty(), RejectCode::PasswordPolicy);
    const auto id = base::Uuid::Random();
    // Hashed outside the lock, which the zone's ticks need too.
    const Account account{ToString(id), std::string(base::Trim(name)), PasswordHash::Of(password, iterations)};

    std::unique_lock lock(mutex);
    // Checked under the same lock as the insertion, so two registrations of one name cannot both
    // pass.
    Require(document.FindAccount(name) == nullptr, RejectCode::AccountExists);
    document.Accounts.push_back(account);
    StartSaving();
    lock.unlock();
    // The edition may already include later changes by other threads, which is fine because it
    // then contains this account too.
    if (!writer || writer->AwaitAttempt(Edition()))
        return id;

    lock.lock();
    // Searches by id, since other threads may have changed the list during the wait.
    std::erase_if(document.Accounts, [&](const Account& each) { return each.Id == account.Id; });
    StartSaving();
    throw Refusal(RejectCode::Internal);
}

base::Uuid AccountStore::Authenticate(std::string_view name, std::string_view password) const {
    std::unique_lock lock(mutex);
    const auto* found = document.FindAccount(name);
    // An unknown name takes as long to refuse as a wrong password.
    const auto account = found ? *found : Account{.Password = {.Iterations = iterations}};
    lock.unlock();

    const auto id = base::Uuid::TryParse(account.Id);
    // The password is hashed before the id is looked at, so an account without a valid id costs
    // the same time.
    Require(account.Password.Matches(password) && id, RejectCode::InvalidCredentials);
    return *id;
}

std::vector<Character> AccountStore::CharactersOf(const base::Uuid& account) const {
    const std::scoped_lock lock(mutex);
    auto characters = document.Characters;
    std::erase_if(characters, [owner = ToString(account)](const Character& each) { return each.AccountId != owner; });
    return characters;
}

Character AccountStore::CreateCharacter(const base::Uuid& account, const protocol::CharacterCreateRequest& request) {
    const std::string name(base::Trim(request.Name));
    Character created{.Summary = {1, name, 1, request.RaceId, request.ClassId, request.Appearance},
                      .AccountId = ToString(account),
                      .CreatedBy = ToString(request.OperationId)};
    Require(IsUsableName(name), RejectCode::CharacterNameInvalid);

    const std::scoped_lock lock(mutex);
    int owned = 0;
    for (const auto& other : document.Characters) {
        const bool sameName = base::EqualsIgnoreCase(other.Summary.Name, name);
        // A repeat of the same operation gets the character it made before. This must precede the
        // name check, which would refuse it, and the slot check, which could refuse it once the
        // sixth slot is filled.
        if (sameName && other.AccountId == created.AccountId && other.CreatedBy == created.CreatedBy)
            return other;
        Require(!sameName, RejectCode::CharacterNameTaken);
        owned += other.AccountId == created.AccountId;
        // Ends one above the highest id of all accounts: 1, 2 and 5 give 6. The first character
        // gets 1.
        created.Summary.CharacterId = std::max(created.Id(), other.Id() + 1);
    }
    Require(owned < CharacterSlots, RejectCode::CharacterSlotsFull);

    created.Items = Inventory::ForNewCharacter(created.Id());
    document.Characters.push_back(created);
    StartSaving();
    return created;
}

void AccountStore::Save(const Character& character) {
    const std::scoped_lock lock(mutex);
    // An unknown id replaces nothing and adds nothing.
    std::ranges::replace_if(
        document.Characters, [&](const Character& each) { return each.Id() == character.Id(); }, character);
    StartSaving();
}

// Call it with the mutex held, so that editions are numbered in the order of the changes. Without
// a folder there is no writer, and the document lives in memory only.
void AccountStore::StartSaving() {
    if (writer)
        writer->Write(base::ToJson(document));
}

}  // namespace quarne::sandbox
