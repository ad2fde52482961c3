/*
 * Runs a secret service in a child process, on a private session bus with a temporary folder as
 * its home. The script and the class communicate through files in that folder and through the
 * script's output. The bus address is written before "ready" is printed, so BusAddress can read it
 * once the constructor has returned.
 */
#pragma once

#include "support/child_process.hpp"
#include "support/temporary_folder.hpp"

namespace quarne::tests {

/// A real, unlocked secret service on a session bus of its own, in a temporary home.
class SecretService {
public:
    SecretService()
        : session({"HOME=" + home.Path().string(), "XDG_DATA_HOME=" + (home / "data").string(),
                   "XDG_RUNTIME_DIR=" + home.Path().string(), "dbus-run-session", "sh", "-c", Script},
                  home / "output") {
        if (!session.AwaitOutput("ready"))
            throw base::IoError("The secret service did not start: " + session.Output());
    }

    /// The value for DBUS_SESSION_BUS_ADDRESS.
    std::string BusAddress() const { return base::ReadText(home / "address"); }

    bool IsEmpty() const {
        // dbus-send prints each item of the collection as an object path, so a reply without that
        // phrase lists none.
        ChildProcess query({"dbus-send", "--bus=" + BusAddress(), "--print-reply", "--dest=org.freedesktop.secrets",
                            "/org/freedesktop/secrets/aliases/default", "org.freedesktop.DBus.Properties.Get",
                            "string:org.freedesktop.Secret.Collection", "string:Items"},
                           home / "items");
        return !query.AwaitOutput("object path");
    }

private:
    static constexpr const char* Script = R"(
        printf %s "$DBUS_SESSION_BUS_ADDRESS" > "$HOME/address"
        printf test | gnome-keyring-daemon --foreground --unlock --components=secrets &
        until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
            string:org.freedesktop.secrets > /dev/null 2>&1; do sleep 0.02; done
        echo ready
        wait)";

    // The folder is declared before the process, whose arguments need its path, and so outlives
    // it.
    TemporaryFolder home;
    ChildProcess session;
};

}  // namespace quarne::tests
