/*
 * Gives each localization key a member name, so that a misspelt name fails to compile instead of
 * reaching the player as raw text. The groups are constant objects whose members point to string
 * literals, which live as long as the program, so the views returned by All stay valid. A key goes
 * to GameLocalization::Get or GameLocalizationUi::Bind as one whole string. All reads each group's
 * memory as an array of pointers, so a group may hold members of type Key alone.
 */
#pragma once

#include <set>
#include <string_view>

/// Every key of the documents in assets/Localization, such as `LocalizationKeys::Common.Back`.
/// A new text needs one line here and one in each document; the client logs at start what does not match.
namespace quarne::shell::LocalizationKeys {

using Key = const char*;

/// The keys of all the groups below.
std::set<std::string_view> All();

// A mistake inside a string still compiles: if "common.bak" were in neither table, Get would
// return "common.bak" itself and the player would read that. Comparing two Key values with ==
// compares addresses, not characters; wrap one in std::string_view to compare the text.
inline constexpr struct CommonKeys {
    Key Back = "common.back";
    Key Apply = "common.apply";
    Key Reset = "common.reset";
    Key Close = "common.close";
    Key Yes = "common.yes";
    Key No = "common.no";
    Key Delete = "common.delete";
    Key Play = "common.play";
    Key Create = "common.create";
    Key Cancel = "common.cancel";
    Key Confirm = "common.confirm";
} Common;

// Further keys that start with "auth." are in Extended, such as AuthConnecting for
// "auth.connecting". Search for the string before adding a key: a second member for it would
// compile, and the set in All would hide the repeat.
inline constexpr struct AuthKeys {
    Key Settings = "auth.settings";
    Key SignInTitle = "auth.sign_in.title";
    Key Login = "auth.login";
    // This key is also the start of the next two. Get hands the full string to the table without
    // splitting it at the dots, so each of the three is looked up by itself.
    Key Password = "auth.password";
    Key Show = "auth.password.show";
    Key Hide = "auth.password.hide";
    Key RememberLogin = "auth.remember_login";
    Key SignIn = "auth.sign_in.action";
    Key Register = "auth.register.action";
    Key RegistrationTitle = "auth.registration.title";
    Key CreateAccount = "auth.registration.create_account";
    // The same string as Common.Cancel, so a renamed key has to be changed in both places. The set
    // in All compares characters and holds "common.cancel" once, although two members carry it.
    Key Cancel = "common.cancel";
    Key CheckingNetworkConfig = "auth.checking_network_config";
} Auth;

// Dots and underscores cannot be told from a member's name: SelectTitle is
// "character.select.title", but Extended.CharacterSelectDescription is
// "character.select_description". Copy the string from the document rather than working it out
// from the name.
inline constexpr struct CharacterKeys {
    Key SelectTitle = "character.select.title";
    Key CreateTitle = "character.create.title";
    Key Name = "character.name";
    Key EnterWorld = "character.enter_world";
    Key CreateCharacter = "character.create_character";
    Key Exit = "character.exit";
} Character;

// Names here can be shorter than their keys. A bare section name such as Graphics stands for that
// section's title, "settings.graphics.title", and options may drop their section altogether: Music
// is "settings.audio.music" and ShowFps is "settings.gameplay.show_fps".
inline constexpr struct SettingsKeys {
    Key Title = "settings.title";
    Key Saved = "settings.saved";
    Key Unsaved = "settings.unsaved";
    Key SaveFailed = "settings.save_failed";
    // This is "settings.description", which belongs to no section; the one for the gameplay
    // section is GameplayDescription.
    Key GameDescription = "settings.description";
    Key Graphics = "settings.graphics.title";
    Key GraphicsDescription = "settings.graphics.description";
    Key Audio = "settings.audio.title";
    Key AudioDescription = "settings.audio.description";
    Key Controls = "settings.controls.title";
    Key ControlsDescription = "settings.controls.description";
    Key Gameplay = "settings.gameplay.title";
    Key GameplayDescription = "settings.gameplay.description";
    // A single key, not the Language group below: Settings.Language is a string, while
    // Language.Interface goes through the group.
    Key Language = "settings.language.title";
    Key LanguageDescription = "settings.language.description";
    Key GenericDescription = "settings.generic.description";
    Key SectionStatus = "settings.section_status";
    Key IntegrationPlan = "settings.integration_plan";
    Key ShowFps = "settings.gameplay.show_fps";
    Key ShowDebugOverlay = "settings.gameplay.show_debug_overlay";
    Key InteractionHints = "settings.gameplay.interaction_hints";
    Key GameplayPlaceholder = "settings.gameplay.placeholder";
    Key GameplayPlan = "settings.gameplay.plan";
    Key AudioPlaceholder = "settings.audio.placeholder";
    Key AudioPlan = "settings.audio.plan";
    Key MasterVolume = "settings.audio.master_volume";
    Key Music = "settings.audio.music";
    Key Effects = "settings.audio.effects";
    Key InterfaceVolume = "settings.audio.interface_volume";
} Settings;

// These are keys of texts, not language codes. SetLanguage expects "ru" or "en", the values of
// GameLocalization::Russian and GameLocalization::English. Given Language.English it would receive
// "language.english", find no such code and fall back to index 0, which is Russian.
inline constexpr struct LanguageKeys {
    Key Interface = "language.interface";
    Key AppliesImmediately = "language.applies_immediately";
    Key Russian = "language.russian";
    Key English = "language.english";
} Language;

// Extended has two more keys with this prefix, "pause.resume_hint" and
// "pause.settings_open_failed". Character.Exit is separate from Exit here, so rewording one leaves
// the other as it was.
inline constexpr struct PauseKeys {
    Key Title = "pause.title";
    Key Resume = "pause.resume";
    Key ReturnToMenu = "pause.return_to_menu";
    Key Exit = "pause.exit";
} Pause;

inline constexpr struct HudKeys {
    Key Menu = "hud.menu";
    Key Chat = "hud.chat";
    Key Debug = "hud.debug";
    // A similar key never stands in for another: if "hud.inventory_short" were missing from both
    // tables, Get would return that string and would not try "hud.inventory".
    Key InventoryShort = "hud.inventory_short";
    Key Inventory = "hud.inventory";
    // "hud.party" here and "party.title", "settings.controls.party" and
    // "settings.desktop_controls.action.party" in Extended are separate entries, so a new wording
    // has to be entered under each one that should show it.
    Key Party = "hud.party";
} Hud;

// A title and its message are independent keys, and nothing in the types joins them. ExitGameTitle
// with ExitToMenuMessage would compile, so a caller has to take both from the same pair.
inline constexpr struct DialogKeys {
    Key ConfirmTitle = "dialog.confirm.title";
    Key ConfirmMessage = "dialog.confirm.message";
    Key ExitGameTitle = "dialog.exit_game.title";
    Key ExitGameMessage = "dialog.exit_game.message";
    Key ExitToMenuTitle = "dialog.exit_to_menu.title";
    Key ExitToMenuMessage = "dialog.exit_to_menu.message";
} Dialog;

/// Each is named after its key, and they are sorted by it.
inline constexpr struct ExtendedKeys {
    // The name drops the key's dots and underscores and starts each word with a capital:
    // "auth.account_blocked" becomes AuthAccountBlocked. This cannot be reversed, because "a.b_c"
    // and "a_b.c" would both give ABC; lookups use the string alone.
    Key AuthAccountBlocked = "auth.account_blocked";
    Key AuthAccountCreated = "auth.account_created";
    Key AuthClientIncompatible = "auth.client_incompatible";
    // The order is by character code, in which the underscore comes before the small letters. That
    // puts "auth.connect_failed" ahead of "auth.connecting", as they first differ at '_' against
    // 'i'.
    Key AuthConnectFailed = "auth.connect_failed";
    Key AuthConnecting = "auth.connecting";
    Key AuthConnectingEndpoint = "auth.connecting_endpoint";
    Key AuthConnectionLost = "auth.connection_lost";
    Key AuthConnectionLostReason = "auth.connection_lost_reason";
    Key AuthConnectionLostTitle = "auth.connection_lost_title";
    Key AuthContentOutdated = "auth.content_outdated";
    Key AuthEnterLogin = "auth.enter_login";
    Key AuthEnterPassword = "auth.enter_password";
    Key AuthInvalidCredentials = "auth.invalid_credentials";
    Key AuthInvalidFormat = "auth.invalid_format";
    Key AuthLoginExists = "auth.login_exists";
    Key AuthLoginFailed = "auth.login_failed";
    Key AuthLoginTooLong = "auth.login_too_long";
    Key AuthNoAnswer = "auth.no_answer";
    Key AuthOperationCancelled = "auth.operation_cancelled";
    Key AuthPasswordRefused = "auth.password_refused";
    Key AuthPasswordTooLong = "auth.password_too_long";
    Key AuthReconnecting = "auth.reconnecting";
    // The dot after "registration" is part of the key. Auth holds two more with this prefix,
    // "auth.registration.title" and "auth.registration.create_account", while Auth.Register is
    // "auth.register.action".
    Key AuthRegistrationDescription = "auth.registration.description";
    Key AuthRegistrationInProgress = "auth.registration.in_progress";
    Key AuthRegistrationLoginInvalid = "auth.registration.login_invalid";
    Key AuthRegistrationNewLogin = "auth.registration.new_login";
    Key AuthRegistrationPasswordInvalid = "auth.registration.password_invalid";
    Key AuthRegistrationPasswordMismatch = "auth.registration.password_mismatch";
    Key AuthRegistrationPasswordSame = "auth.registration.password_same";
    Key AuthRegistrationRepeatPassword = "auth.registration.repeat_password";
    Key AuthRegistrationRequirements = "auth.registration.requirements";
    Key AuthRuntimeMissing = "auth.runtime_missing";
    Key AuthServerSettingsBuiltIn = "auth.server_settings_built_in";
    Key AuthServiceOverloaded = "auth.service_overloaded";
    Key AuthServiceUnavailable = "auth.service_unavailable";
    Key AuthSessionInactive = "auth.session_inactive";
    Key AuthSettingsLoadFailed = "auth.settings_load_failed";
    Key AuthSignedIn = "auth.signed_in";
    Key AuthTooManyAttempts = "auth.too_many_attempts";
    Key AuthUnknownConnectionError = "auth.unknown_connection_error";
    Key AuthWorldCreationFailed = "auth.world_creation_failed";

    // A block gathers the keys with the same first part, here "character.". Blank lines and order
    // matter to the reader alone: Collect walks over the pointers, and the set in All sorts for
    // itself.
    Key CharacterAppearanceBasic = "character.appearance_basic";
    Key CharacterCard = "character.card";
    Key CharacterCreating = "character.creating";
    Key CharacterCreationFailed = "character.creation_failed";
    Key CharacterCreationUnavailable = "character.creation_unavailable";
    Key CharacterEmpty = "character.empty";
    Key CharacterEmptyDescription = "character.empty_description";
    Key CharacterEnterCancelled = "character.enter_cancelled";
    Key CharacterEnterName = "character.enter_name";
    Key CharacterEnteringWorld = "character.entering_world";
    Key CharacterInvalidCreationResponse = "character.invalid_creation_response";
    Key CharacterNameHint = "character.name_hint";
    Key CharacterNameInvalid = "character.name_invalid";
    Key CharacterNameRefused = "character.name_refused";
    Key CharacterNameTaken = "character.name_taken";
    Key CharacterSelectDescription = "character.select_description";
    Key CharacterSelected = "character.selected";
    Key CharacterSelectionCancelled = "character.selection_cancelled";
    Key CharacterServerCreationFailed = "character.server_creation_failed";
    Key CharacterServerMissingCharacter = "character.server_missing_character";
    Key CharacterSlotsFull = "character.slots_full";
    Key CharacterUnavailable = "character.unavailable";

    // These two are not members of Common, although their keys start with "common.": callers write
    // Extended.CommonOk, and Common.Ok does not compile.
    Key CommonOk = "common.ok";
    Key CommonUnknown = "common.unknown";

    Key ConsoleAvailableCommands = "console.available_commands";
    Key ConsoleCommandMissing = "console.command_missing";
    Key ConsoleCommandsWithoutSlash = "console.commands_without_slash";
    Key ConsoleExecute = "console.execute";
    Key ConsoleFlyDescription = "console.fly_description";
    Key ConsoleHelpDescription = "console.help_description";
    Key ConsoleHint = "console.hint";
    Key ConsoleNoSlash = "console.no_slash";
    Key ConsolePlayerNotInWorld = "console.player_not_in_world";
    Key ConsoleSpeedDescription = "console.speed_description";
    Key ConsoleTitle = "console.title";
    Key ConsoleTpDescription = "console.tp_description";
    // A command that the player typed must not go through Get, which would translate it if it
    // equalled a text of either table. It can be a value for Format instead, since FormatList
    // looks up the key and not the values.
    Key ConsoleUnknownCommand = "console.unknown_command";
    Key ConsoleUnknownUseHelp = "console.unknown_use_help";
    Key ConsoleWelcome = "console.welcome";

    Key DiagnosticsHoldTab = "diagnostics.hold_tab";
    Key DiagnosticsNetworkRealtime = "diagnostics.network_realtime";
    Key DiagnosticsToggle = "diagnostics.toggle";
    Key DiagnosticsToggleTab = "diagnostics.toggle_tab";

    // The other keys with the prefix "hud." are in Hud. SettingsControlsJump and
    // SettingsDesktopControlsActionJump have entries of their own, so they do not follow a change
    // to this one.
    Key HudJump = "hud.jump";

    Key LoadingAlreadyRunning = "loading.already_running";
    Key LoadingAuthComplete = "loading.auth_complete";
    Key LoadingComplete = "loading.complete";
    Key LoadingConnecting = "loading.connecting";
    Key LoadingDetails = "loading.details";
    // A text with placeholders needs Format. Get returns it with the placeholders still in it, and
    // so does Format, after logging a warning, when the text turns out to be invalid as a format.
    Key LoadingErrorFormat = "loading.error_format";
    Key LoadingFailed = "loading.failed";
    Key LoadingHide = "loading.hide";
    Key LoadingPreparingGameWorld = "loading.preparing_game_world";
    Key LoadingPreparingWorld = "loading.preparing_world";
    Key LoadingRetry = "loading.retry";
    Key LoadingStartGeo = "loading.start_geo";
    Key LoadingTerrainLoaderMissing = "loading.terrain_loader_missing";
    Key LoadingTerrainLoaderTimeout = "loading.terrain_loader_timeout";
    Key LoadingUnknownError = "loading.unknown_error";
    Key LoadingWorld = "loading.world";
    Key LoadingWorldReady = "loading.world_ready";

    Key PartyAccept = "party.accept";
    Key PartyAcceptInvitationId = "party.accept_invitation_id";
    Key PartyAccepting = "party.accepting";
    Key PartyCharacter = "party.character";
    // "party.create", "party.created" and "party.creating" are three keys. Their names differ by a
    // few letters and the compiler accepts any of them, so check the ending when choosing one.
    Key PartyCreate = "party.create";
    Key PartyCreated = "party.created";
    Key PartyCreating = "party.creating";
    Key PartyDisbanded = "party.disbanded";
    Key PartyExpires = "party.expires";
    Key PartyHeader = "party.header";
    Key PartyHotkeyHint = "party.hotkey_hint";
    Key PartyInvalidCharacterId = "party.invalid_character_id";
    Key PartyInvitationAccepted = "party.invitation_accepted";
    Key PartyInvitationCreated = "party.invitation_created";
    Key PartyInvite = "party.invite";
    Key PartyInviteCharacterId = "party.invite_character_id";
    Key PartyKick = "party.kick";
    Key PartyKicking = "party.kicking";
    Key PartyLastInvitation = "party.last_invitation";
    Key PartyLeader = "party.leader";
    Key PartyLeaderSuffix = "party.leader_suffix";
    Key PartyLeadershipTransferred = "party.leadership_transferred";
    Key PartyLeave = "party.leave";
    Key PartyLeaving = "party.leaving";
    Key PartyLeft = "party.left";
    Key PartyMemberRemoved = "party.member_removed";
    Key PartyMembers = "party.members";
    Key PartyNoMembers = "party.no_members";
    Key PartyNotInParty = "party.not_in_party";
    Key PartyNotMember = "party.not_member";
    Key PartyNotSpecified = "party.not_specified";
    Key PartyRefresh = "party.refresh";
    Key PartyRefreshing = "party.refreshing";
    Key PartySendingInvite = "party.sending_invite";
    Key PartyTitle = "party.title";
    Key PartyTransferring = "party.transferring";
    Key PartyUpdated = "party.updated";
    Key PartyYouSuffix = "party.you_suffix";

    Key PauseResumeHint = "pause.resume_hint";
    Key PauseSettingsOpenFailed = "pause.settings_open_failed";

    // The title and description of this section are Settings.Controls and
    // Settings.ControlsDescription. Two other families look alike, "settings.desktop_controls."
    // and "settings.mobile_controls."; "settings.controls.inventory", for one, is not
    // "settings.desktop_controls.action.inventory".
    Key SettingsControlsAllControls = "settings.controls.all_controls";
    Key SettingsControlsApplyNote = "settings.controls.apply_note";
    Key SettingsControlsCameraDistance = "settings.controls.camera_distance";
    Key SettingsControlsConsole = "settings.controls.console";
    Key SettingsControlsInterface = "settings.controls.interface";
    Key SettingsControlsInterfaceHint = "settings.controls.interface_hint";
    Key SettingsControlsInventory = "settings.controls.inventory";
    Key SettingsControlsInvertMouseX = "settings.controls.invert_mouse_x";
    Key SettingsControlsInvertMouseY = "settings.controls.invert_mouse_y";
    Key SettingsControlsJump = "settings.controls.jump";
    Key SettingsControlsMain = "settings.controls.main";
    Key SettingsControlsMouseCamera = "settings.controls.mouse_camera";
    Key SettingsControlsMouseSensitivity = "settings.controls.mouse_sensitivity";
    Key SettingsControlsMove = "settings.controls.move";
    Key SettingsControlsMoveBackward = "settings.controls.move_backward";
    Key SettingsControlsMoveForward = "settings.controls.move_forward";
    Key SettingsControlsMoveLeft = "settings.controls.move_left";
    Key SettingsControlsMoveRight = "settings.controls.move_right";
    // Stands after the longer move keys because "settings.controls.move_right" and
    // "settings.controls.movement" part at '_' against 'm', and '_' has the lower code.
    Key SettingsControlsMovement = "settings.controls.movement";
    Key SettingsControlsMovementHint = "settings.controls.movement_hint";
    Key SettingsControlsMovementNote = "settings.controls.movement_note";
    Key SettingsControlsOpenChat = "settings.controls.open_chat";
    Key SettingsControlsParty = "settings.controls.party";
    Key SettingsControlsPause = "settings.controls.pause";
    Key SettingsControlsPressKey = "settings.controls.press_key";
    Key SettingsControlsRebindDescription = "settings.controls.rebind_description";
    Key SettingsControlsResetAll = "settings.controls.reset_all";
    Key SettingsControlsSpace = "settings.controls.space";
    Key SettingsControlsSprint = "settings.controls.sprint";
    Key SettingsControlsToggleView = "settings.controls.toggle_view";
    Key SettingsControlsUnassigned = "settings.controls.unassigned";
    Key SettingsDesktopControlsActionInventory = "settings.desktop_controls.action.inventory";
    Key SettingsDesktopControlsActionJump = "settings.desktop_controls.action.jump";
    Key SettingsDesktopControlsActionLook = "settings.desktop_controls.action.look";
    Key SettingsDesktopControlsActionMove = "settings.desktop_controls.action.move";
    Key SettingsDesktopControlsActionParty = "settings.desktop_controls.action.party";
    Key SettingsDesktopControlsActionPause = "settings.desktop_controls.action.pause";
    Key SettingsDesktopControlsActionSprint = "settings.desktop_controls.action.sprint";
    Key SettingsDesktopControlsDeviceCaption = "settings.desktop_controls.device_caption";
    Key SettingsDesktopControlsGamepad = "settings.desktop_controls.gamepad";
    Key SettingsDesktopControlsGamepadBindings = "settings.desktop_controls.gamepad_bindings";
    Key SettingsDesktopControlsGamepadConnected = "settings.desktop_controls.gamepad_connected";
    Key SettingsDesktopControlsGamepadInvertY = "settings.desktop_controls.gamepad_invert_y";
    Key SettingsDesktopControlsGamepadNotConnected = "settings.desktop_controls.gamepad_not_connected";
    Key SettingsDesktopControlsGamepadOptions = "settings.desktop_controls.gamepad_options";
    Key SettingsDesktopControlsGamepadPressButton = "settings.desktop_controls.gamepad_press_button";
    Key SettingsDesktopControlsGamepadRebindHint = "settings.desktop_controls.gamepad_rebind_hint";
    Key SettingsDesktopControlsGamepadResetAll = "settings.desktop_controls.gamepad_reset_all";
    Key SettingsDesktopControlsGamepadSensitivity = "settings.desktop_controls.gamepad_sensitivity";
    Key SettingsDesktopControlsGamepadSubtitle = "settings.desktop_controls.gamepad_subtitle";
    Key SettingsDesktopControlsGamepadTitle = "settings.desktop_controls.gamepad_title";
    Key SettingsDesktopControlsGamepadVibration = "settings.desktop_controls.gamepad_vibration";
    Key SettingsDesktopControlsKeyboard = "settings.desktop_controls.keyboard";
    Key SettingsDesktopControlsKeyboardSubtitle = "settings.desktop_controls.keyboard_subtitle";
    Key SettingsDesktopControlsKeyboardTitle = "settings.desktop_controls.keyboard_title";
    Key SettingsDesktopControlsNavigationHint = "settings.desktop_controls.navigation_hint";
    Key SettingsDesktopControlsTitle = "settings.desktop_controls.title";
    // Settings.Graphics already holds "settings.graphics.title" and Settings.GraphicsDescription
    // the description; repeating either here would go unnoticed in All.
    Key SettingsGraphicsApplyNote = "settings.graphics.apply_note";
    Key SettingsGraphicsFov = "settings.graphics.fov";
    Key SettingsGraphicsFpsLimit = "settings.graphics.fps_limit";
    Key SettingsGraphicsFullscreen = "settings.graphics.fullscreen";
    Key SettingsGraphicsImageSettings = "settings.graphics.image_settings";
    Key SettingsGraphicsQuality = "settings.graphics.quality";
    Key SettingsGraphicsResolution = "settings.graphics.resolution";
    Key SettingsGraphicsSaveNote = "settings.graphics.save_note";
    Key SettingsGraphicsSaving = "settings.graphics.saving";
    Key SettingsGraphicsVsync = "settings.graphics.vsync";
    Key SettingsMobileControlsAimAssist = "settings.mobile_controls.aim_assist";
    Key SettingsMobileControlsCamera = "settings.mobile_controls.camera";
    Key SettingsMobileControlsCameraDistance = "settings.mobile_controls.camera_distance";
    Key SettingsMobileControlsDescription = "settings.mobile_controls.description";
    Key SettingsMobileControlsHint = "settings.mobile_controls.hint";
    Key SettingsMobileControlsJoystickSize = "settings.mobile_controls.joystick_size";
    Key SettingsMobileControlsLayout = "settings.mobile_controls.layout";
    Key SettingsMobileControlsLookSensitivity = "settings.mobile_controls.look_sensitivity";
    Key SettingsMobileControlsOpacity = "settings.mobile_controls.opacity";
    Key SettingsMobileControlsTitle = "settings.mobile_controls.title";
    Key SettingsMobileControlsVibration = "settings.mobile_controls.vibration";
    // The mobile graphics and mobile controls keys both include a description, a hint and a title,
    // so check the middle part when picking one.
    Key SettingsMobileGraphicsDescription = "settings.mobile_graphics.description";
    Key SettingsMobileGraphicsHint = "settings.mobile_graphics.hint";
    // No count needs changing when a key is added, because Collect divides sizeof(Group) by
    // sizeof(Key). Each member needs its initializer, since the constant itself is defined without
    // one. A new group, by contrast, has to be named in the collect call of All, or its keys would
    // be absent from the set.
    Key SettingsMobileGraphicsTitle = "settings.mobile_graphics.title";
} Extended;

}  // namespace quarne::shell::LocalizationKeys
