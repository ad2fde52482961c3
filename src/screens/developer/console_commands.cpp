/*
 * Runs the lines typed into the developer console. RunConsoleLine echoes a line, splits it into
 * words and passes them to Answer, which finds the command in a table and calls its function. Each
 * of those functions returns the text to print, so the writing itself stays in one place. Some
 * answer from local state, while the server commands forward the whole line through the port and
 * print only a request number. Usage errors are ordinary answers; exceptions are turned into text
 * in Answer.
 */
#include "screens/developer/console_commands.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/scene/scene.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "ports/developer_tools_port.hpp"
#include "screens/developer/console_output.hpp"
#include "world/diagnostics/terrain_runtime_diagnostics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarne::screens {
namespace {

using base::Format;

constexpr auto RuntimeMissing = "ZELT runtime is missing.";

/// One line being run.
struct Call : ConsoleContext {
    /// As typed, the command first.
    std::vector<std::string> Words;

    // Needs at least one word, or the unsigned subtraction would wrap round. RunConsoleLine makes
    // no call without words.
    std::size_t ArgumentCount() const { return Words.size() - 1; }
    /// Counted from 1, in lower case, and empty when there is none.
    std::string Argument(std::size_t number) const { return number < Words.size() ? base::ToLower(Words[number]) : ""; }

    // Covers the null check too, so a command that has passed it may use Developer directly.
    bool IsInWorld() const { return Developer && Developer->IsInWorld(); }
    auto* FindBridge() const { return Engine.GetScene().Find<player::LocalPlayerInputBridge>(); }
};

// This text is not derived from the Commands table, so a change there has to be repeated here by
// hand.
std::string Help(const Call&) {
    return "/help  /net  /terrain [verbose|logs|dump|watch on|off]  /camera  /where  /tp <x> <z> [yaw]  /tp center  "
           "/whoami  /permissions  /speed [10|x2|reset|debug]  /access ...  /move diag on|off|status  /move test  "
           "/resync  /clear";
}

std::string Net(const Call& call) {
    const auto* port = call.Developer;
    if (!port)
        return RuntimeMissing;
    return Format("state={0} stage={1} entities={2}\n{3}", port->State(), port->NetworkStage(),
                  port->ReplicatedEntityCount(), port->TransportDiagnostics());
}

std::string Terrain(const Call& call) {
    namespace diagnostics = world::TerrainRuntimeDiagnostics;
    const auto topic = call.Argument(1);
    if (topic.empty() || topic == "verbose")
        return diagnostics::BuildSummary(call.Engine, topic == "verbose");
    if (topic == "logs")
        return diagnostics::BuildRecentLogs(call.Engine);
    if (topic == "dump")
        return "terrain dump: " + diagnostics::DumpToFile(call.Engine).string();
    // Everything but watch has been answered or turned away after this. A missing on or off then
    // reads as an empty word and gets the narrower usage text.
    if (topic != "watch")
        return "Usage: /terrain [verbose|logs|dump|watch on|off]";

    const auto wanted = call.Argument(2);
    if (wanted != "on" && wanted != "off")
        return "Usage: /terrain watch on|off";
    diagnostics::SetWatch(call.Engine, wanted == "on");
    return "terrain watch=" + wanted;
}

std::string Camera(const Call& call) {
    return world::TerrainRuntimeDiagnostics::BuildCameraSummary(call.Engine);
}

std::string Where(const Call& call) {
    const auto* bridge = call.FindBridge();
    if (!bridge)
        return "Local player is not materialized.";
    const auto position = bridge->Object().Position();
    return Format("x={0:F2} y={1:F2} z={2:F2} yaw={3:F1}", position.x, position.y, position.z,
                  engine::YawOf(bridge->Object().Rotation()));
}

/// Commas may group the digits of the whole part.
std::optional<float> TryParseCoordinate(std::string_view word) {
    // Only the part before the point or exponent may lose its commas: "1,234.5" splits into
    // "1,234" and ".5" and is parsed as 1234.5.
    const auto whole = word.substr(0, word.find_first_of(".eE"));
    // Rejects a comma ahead of the first digit, as in ",5", and commas without digits. Without a
    // comma the left side is npos, which is never less. The size of the groups is not checked, so
    // "1,5" means 15 and not one and a half.
    if (whole.find(',') < whole.find_first_of("0123456789"))
        return std::nullopt;
    const auto number = base::TryParseNumber(base::ReplaceAll(whole, ",", "").append(word.substr(whole.size())));
    // Checked before the cast, because converting a value beyond the range of float, such as 1e39,
    // is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

std::string RequestTeleport(ports::IDeveloperToolsPort& port, float x, float z, float yawDegrees) {
    // The port takes radians while the console speaks degrees, so 90 goes out as about 1.571. The
    // height is sent as 0; the answer tells the user that the server resolves it.
    const auto request = port.RequestDeveloperTeleport(x, 0, z, glm::radians(yawDegrees));
    return Format("tp requested: x={0:F2} z={1:F2} yaw={2:F1} request={3} (Y resolved by server)", x, z, yawDegrees,
                  request);
}

std::string Teleport(const Call& call) {
    if (!call.IsInWorld())
        return "tp: character is not active.";

    // Counts only as the sole argument; with more words, "center" is read as a coordinate.
    if (call.ArgumentCount() == 1 && call.Argument(1) == "center") {
        const auto& map = call.Engine.Service<content::NativeInstalledMap>();
        if (!map.IsMounted())
            return "tp center: native map is not mounted.";
        // One value serves both axes: an edge of 1000 metres gives x=500 and z=500.
        const float middle = map.WorldEdgeMeters() / 2;
        return RequestTeleport(*call.Developer, middle, middle, 0);
    }

    const auto x = TryParseCoordinate(call.Argument(1));
    const auto z = TryParseCoordinate(call.Argument(2));
    // The yaw may be left out, and the default 0 becomes a filled optional that passes the check
    // below. With three arguments a malformed yaw fails the whole command instead of falling back
    // to 0.
    const auto yaw = call.ArgumentCount() == 2 ? 0.0f : TryParseCoordinate(call.Argument(3));
    if (!x || !z || !yaw || call.ArgumentCount() > 3)
        return "Usage: tp <x> <z> [yawDegrees] | tp center";
    return RequestTeleport(*call.Developer, *x, *z, *yaw);
}

std::string MoveDiagnostics(player::LocalPlayerInputBridge& bridge, std::string_view wanted) {
    if (wanted == "on" || wanted == "off")
        bridge.SetMovementDiagnostics(wanted == "on");
    else if (wanted != "status")
        return "Usage: move diag on|off|status";
    // Reached after on and off as well, so the reply shows the state following the change.
    return bridge.GetMovementDiagnosticsText();
}

// Only "status" is special; any other word, or none, starts a test.
std::string MoveTest(player::LocalPlayerInputBridge& bridge, std::string_view wanted) {
    if (wanted == "status") {
        return Format("movement test={0} last='{1}'\n{2}", bridge.MovementTestRunning() ? "RUNNING" : "IDLE",
                      bridge.LastMovementTestPath(), bridge.GetMovementDiagnosticsText());
    }
    if (!bridge.StartAutomatedMovementTest())
        return "Movement test could not start: test already running or player/runtime is not ready.";
    return "Automated movement probe started. Do not press WASD. It will send STOP/FORWARD/RIGHT/BACK phases and "
           "request a replication resync. Use 'move test status' to see the output path.";
}

std::string Move(const Call& call) {
    auto* bridge = call.FindBridge();
    if (!bridge)
        return "Local player movement bridge is missing.";
    // A bare "move diag" falls through to the general usage text, whereas a bare "move test" is a
    // full command.
    if (call.Argument(1) == "diag" && call.ArgumentCount() > 1)
        return MoveDiagnostics(*bridge, call.Argument(2));
    if (call.Argument(1) == "test")
        return MoveTest(*bridge, call.Argument(2));
    return "Usage: move diag on|off|status | move test | move test status";
}

std::string Resync(const Call& call) {
    if (!call.Developer)
        return RuntimeMissing;
    call.Developer->RequestFullReplicationResync();
    return "Replication resync requested.";
}

// Wipes the echo of this very command too. The empty answer is ignored by Write, so the console
// stays empty.
std::string Clear(const Call& call) {
    call.Output.Clear();
    return {};
}

/// The server knows the arguments; its answer arrives as an event of the port.
std::string AskServer(const Call& call) {
    if (!call.IsInWorld())
        return "server console: character is not active.";
    // Sends the words in their typed case, without leading slashes and with single spaces: "/speed
    // X2" goes out as "speed X2".
    const auto request = call.Developer->RequestDeveloperConsoleCommand(base::Join(call.Words, " "));
    return Format("server command requested: request={0}", request);
}

struct Command {
    // Must be in lower case, because Answer lowers the typed word before comparing.
    std::string_view Name;
    /// Gives what is to be printed.
    std::string (*Run)(const Call&);
    std::string_view ErrorPrefix = "ERROR: ";
};

// One function can serve all of these, since the command's name travels to the server as the first
// word.
constexpr Command ServerCommand(std::string_view name) {
    return {name, AskServer, "server command ERROR: "};
}

constexpr Command Commands[] = {
    {"help", Help},
    {"net", Net},
    {"terrain", Terrain, "terrain diagnostics ERROR: "},
    {"camera", Camera, "camera diagnostics ERROR: "},
    {"where", Where},
    {"tp", Teleport, "tp ERROR: "},
    {"move", Move},
    {"resync", Resync},
    {"clear", Clear},
    ServerCommand("water"),
    ServerCommand("speed"),
    ServerCommand("access"),
    ServerCommand("effect"),
    ServerCommand("whoami"),
    ServerCommand("permissions"),
};

std::string Answer(const Call& call) {
    const auto* command = std::ranges::find(Commands, base::ToLower(call.Words.front()), &Command::Name);
    if (command == std::end(Commands))
        return "Unknown command. Use /help.";
    try {
        return command->Run(call);
    } catch (const std::exception& error) {
        return std::string(command->ErrorPrefix) + error.what();
    }
}

}  // namespace

void RunConsoleLine(const ConsoleContext& context, std::string_view line) {
    line = base::Trim(line);
    if (line.empty())
        return;
    // Written before the command runs, so that the answer lands below it.
    context.Output.Write(Format("> {0}", line));

    auto words = base::Split(base::TrimStart(line, '/'), ' ');
    // Repeated spaces leave empty words that would shift the argument numbers: "tp  10 20" must
    // give 10 as the first. A line of slashes alone ends up with no words and is only echoed.
    std::erase(words, "");
    if (!words.empty())
        context.Output.Write(Answer({context, std::move(words)}));
}

}  // namespace quarne::screens
