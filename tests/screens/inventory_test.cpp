/*
 * Drives the inventory window with keys, mouse and gamepad, then checks what its cells say and
 * which requests leave the client. One fixture signs a new character in to a running server, so a
 * gesture there goes out as a request and comes back as a page, which Answered waits for. The
 * other puts FakePorts in the server's place: it records calls, and a page is drawn only when a
 * test raises the event. The window shows 24 slots at a time, so a cell's index equals its slot
 * only on the first page.
 */
#include "base/format.hpp"
#include "engine/assets/assets.hpp"
#include "engine/input/player_input.hpp"
#include "engine/scene/screen.hpp"
#include "player/input/chat_input_capture.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "screens/inventory/inventory_controller.hpp"
#include "session/signed_in_client.hpp"
#include "support/fake_ports.hpp"
#include "support/screenshots.hpp"
#include "support/ui_driver.hpp"
#include "ui/items/quarne_item_slot.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "ui/widgets/quarne_button.hpp"

#include <gmock/gmock.h>

namespace quarne::screens {
namespace {

using engine::Key;
using engine::MouseButton;
using protocol::MessageKind;
using protocol::RejectCode;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Cell(int index) {
    return base::Format("Slot_{0}", index);
}

/// Such as "Хлеб×6", or the number of an empty slot.
std::string Reading(const tests::UiDriver& driver, int cell) {
    // An empty slot shows its index plus one, so cell 4 reads "5". A quantity of one adds nothing,
    // so a lone sword is just "Меч".
    return driver.TextOf(Cell(cell) + "/Label") + driver.TextOf(Cell(cell) + "/Quantity");
}

/// The open window of a new character on a real server.
struct Inventory : testing::Test {
    Inventory() {
        Client.Engine.Service<player::DesktopInputContextState>().SetWorldState(Client.Ports.World);
        InventoryController::EnsureCreated(Client.Engine, Client.Ports.Inventory);
        Answered([&] { Driver.Press(Key::I); });
    }

    /// Does something, and waits until a page has been drawn for it.
    void Answered(const std::function<void()>& gesture) {
        // Subscribes before the gesture, so that a page which comes at once is not missed. The
        // handler writes to drawn, so pages is declared after it and is destroyed first.
        bool drawn = false;
        const auto pages = Client.Ports.Inventory->InventoryReceived().Subscribe([&](const auto&) { drawn = true; });
        gesture();
        Client.Await([&] { return drawn; });
    }

    void MoveByClicks(int from, int to) {
        Driver.Click(Cell(from));
        Driver.Click(Cell(to));
    }
    void MoveByDrag(int from, int to) { Driver.Drag(Cell(from), Cell(to)); }

    std::vector<std::string> Readings(std::initializer_list<int> cells) const {
        std::vector<std::string> readings;
        for (const int cell : cells)
            readings.push_back(Reading(Driver, cell));
        return readings;
    }

    tests::SignedInClient Client;
    tests::UiDriver Driver{Client.Engine};
};

// The parameter is a pointer to a member function, MoveByClicks or MoveByDrag, so one test body
// runs with either gesture and must end in the same slots.
struct InventoryGestures : Inventory, testing::WithParamInterface<decltype(&Inventory::MoveByDrag)> {
    void Move(int from, int to) {
        Answered([&] { (this->*GetParam())(from, to); });
    }
};

/// For what a healthy server does not say.
struct ScriptedInventory : testing::Test {
    ScriptedInventory() {
        Port->Inventory = {.CharacterId = 1, .Revision = 7, .SlotsTotal = 30, .IsValid = true};
        Port->Items = {{.Slot = 0, .InstanceId = 1, .DefinitionId = 1005, .Quantity = 5}};
        Engine.Service<player::DesktopInputContextState>().SetWorldState(Port);
        InventoryController::EnsureCreated(Engine, Port);
    }

    // The order matters: outside the world the key opens nothing, and the raised event is what
    // draws Port's items. Opening sends a request by itself, so the calls are cleared to leave
    // only those of the test.
    void Open() {
        Port->EnterWorld();
        Driver.Press(Key::I);
        Port->InventoryReceived().Raise({});
        Port->Calls.clear();
    }

    std::shared_ptr<tests::FakePorts> Port = std::make_shared<tests::FakePorts>();
    tests::TestEngine Engine;
    tests::UiDriver Driver{Engine};
};

}  // namespace

TEST_P(InventoryGestures, MoveSwapAndMerge) {
    Move(4, 20);
    EXPECT_THAT(Readings({4, 20}), ElementsAre("5", "Хлеб×6"));
    Move(0, 20);
    EXPECT_THAT(Readings({0, 20}), ElementsAre("Хлеб×6", "Меч"));
    // Two stacks of apples become one in cell 5 and cell 13 is left empty, which takes the count
    // from 14 to 13.
    Move(13, 5);
    EXPECT_THAT(Readings({5, 13}), ElementsAre("Яблоко×17", "14"));
    EXPECT_EQ(Driver.TextOf("Status"), "13 предметов");
    EXPECT_FALSE(Driver.IsShown("Selection"));
}

INSTANTIATE_TEST_SUITE_P(ByEither, InventoryGestures, testing::Values(&Inventory::MoveByClicks, &Inventory::MoveByDrag),
                         [](const auto& gesture) { return gesture.index == 0 ? "Clicks" : "Drag"; });

TEST_F(Inventory, PagesToTheShortLastPageAndWorksOnThePageShown) {
    Answered([&] { Driver.Click("Next"); });
    // This page starts at slot 24, so the empty cell 11 is slot 35 and reads "36". The split keeps
    // 10 in cell 10 and puts the other 10 into the first free cell, 2, which the drag has just
    // emptied.
    Answered([&] { MoveByDrag(2, 10); });
    Answered([&] { Driver.Click(Cell(10), MouseButton::Right); });
    EXPECT_THAT(Readings({2, 10, 11}), ElementsAre("Хлеб×10", "Хлеб×10", "36"));

    Answered([&] { Driver.Click("Next"); });
    // Two full pages and 12 cells: 24 + 24 + 12 = 60 slots.
    EXPECT_TRUE(Driver.IsShown(Cell(11)));
    EXPECT_FALSE(Driver.IsShown(Cell(12)));
    EXPECT_FALSE(Driver.Get<ui::QuarneButton>("Next").IsInteractable());

    Answered([&] { Driver.Click("Prev"); });
    Answered([&] { Driver.Click("Prev"); });
    EXPECT_THAT(Readings({0, 23}), ElementsAre("Меч", "24"));
    EXPECT_FALSE(Driver.Get<ui::QuarneButton>("Prev").IsInteractable());
}

TEST_F(Inventory, ARefusedMergeLosesNothingAndTheNextMoveWorks) {
    const auto before = Readings({7, 12});
    MoveByDrag(12, 7);
    Client.Await([&] { return Driver.Shows("Стек уже заполнен"); });
    EXPECT_EQ(Readings({7, 12}), before);

    Answered([&] { MoveByDrag(7, 12); });
    EXPECT_THAT(Readings({7, 12}), ElementsAre(before[1], before[0]));
}

TEST_F(Inventory, AMoveOnAStaleRevisionIsRefusedAndThePageCatchesUp) {
    // The server hears of both moves only when both were made on the same revision.
    Client.Server->SetFaults({.Loss = 1});
    // With a loss of 1 nothing gets through, so no answer to the first move can bring a newer
    // revision before the second is made. Once the faults are lifted, the first is carried out and
    // the second refused.
    MoveByDrag(4, 20);
    MoveByDrag(0, 21);
    Client.Server->SetFaults({});
    Client.Await([&] { return !Client.Rejections.empty() && Driver.Shows("14 предметов"); });
    EXPECT_EQ(Client.Rejections.front().Code, RejectCode::InventoryRevisionMismatch);
    EXPECT_THAT(Readings({0, 4, 20, 21}), ElementsAre("Меч", "5", "Хлеб×6", "22"));

    MoveByDrag(0, 21);
    Client.Await([&] { return Reading(Driver, 21) == "Меч"; });
}

TEST_F(Inventory, ClosingInMidDragMovesNothingAndGivesTheGameBack) {
    // Sends the press alone and then moves the pointer, because Drag would also let go and leave
    // no moment to close the window in.
    tests::Send(Client.Engine, {engine::MouseButtonEvent{.Position = Driver.PointOn(Cell(0))}});
    Driver.Hover(Cell(20));
    ASSERT_TRUE(Driver.IsShown("ItemDragGhost"));

    Driver.Press(Key::Escape);
    EXPECT_FALSE(Driver.IsShown("InventoryCanvas"));
    EXPECT_FALSE(ui::QuarneItemSlot::ActiveDrag(Client.Engine));
    EXPECT_FALSE(Client.Engine.Service<player::ChatInputCapture>().IsCaptured());

    Answered([&] { Driver.Press(Key::I); });
    // The button comes up over cell 20 of the reopened window. The drag ended with the closing, so
    // nothing is dropped.
    tests::Send(Client.Engine, {engine::MouseButtonEvent{.Down = false, .Position = Driver.PointOn(Cell(20))}});
    EXPECT_FALSE(Driver.IsShown("ItemDragGhost"));
    EXPECT_EQ(Driver.TextOf("Status"), "14 предметов");
    Driver.Click("Close");
    EXPECT_FALSE(Driver.IsShown("InventoryCanvas"));
}

TEST_F(Inventory, EveryTextFitsOnEveryScreen) {
    tests::EnableGraphics(Client.Engine);
    Driver.Click(Cell(6));
    for (const engine::Int2& size : {engine::Int2{1280, 720}, {1920, 1080}, {2400, 1080}}) {
        Client.Engine.Service<engine::Screen>().Size = size;
        Driver.Hover(Cell(0));
        EXPECT_TRUE(Driver.Shows("Меч\nТип: Weapon\nКоличество: 1/1\nВес: 1400 г/шт.\nПрочность: 90/120\n"
                                 "Привязан к персонажу\nID: "));
        EXPECT_THAT(Driver.TextProblems(), IsEmpty());
        Driver.Hover(Cell(23));
        tests::SaveScreenshot(tests::CaptureFrame(Client.Engine), base::Format("inventory-{0}", size.x));
    }
}

TEST_F(ScriptedInventory, OpensOnlyInTheWorldAndClosesWithIt) {
    Driver.Press(Key::I);
    ui::UiScreenRouter::Instance(Engine).Open(ui::UiLayerIds::Inventory);
    EXPECT_FALSE(Driver.IsShown("InventoryCanvas"));
    EXPECT_FALSE(Engine.Service<player::ChatInputCapture>().IsCaptured());
    EXPECT_THAT(Port->Calls, IsEmpty());

    Open();
    Driver.Click("Next");
    // The window was on its second page when the world went away. Opened again, it asks from slot
    // 0 and not from 24.
    Port->Inventory = {};
    Port->Items.clear();
    Port->WorldReset().Raise();
    EXPECT_FALSE(Driver.IsShown("InventoryCanvas"));

    Driver.Press(Key::I);
    EXPECT_THAT(Port->Calls, ElementsAre("RequestInventory(24)", "RequestInventory(0)"));
    EXPECT_EQ(Reading(Driver, 0), "1") << "The last character's items must be gone.";
    EXPECT_EQ(Reading(Driver, 23), "24");
}

TEST_F(ScriptedInventory, TheGamepadsNorthButtonOpensItAndEastClosesIt) {
    Engine.Create("Player").Add<engine::PlayerInput>(
        Engine.Service<engine::Assets>().Require<engine::InputActionSet>("Quarne/Input/Player"));
    tests::Send(Engine, {engine::GamepadPresenceEvent{}});
    Port->EnterWorld();
    Driver.Press(engine::GamepadButton::North);
    EXPECT_TRUE(Driver.IsShown("InventoryCanvas"));
    Driver.Press(engine::GamepadButton::East);
    EXPECT_FALSE(Driver.IsShown("InventoryCanvas"));
}

TEST_F(ScriptedInventory, WhileTheNextPageIsOnItsWayGesturesMeanTheSlotsOnTheScreen) {
    Open();
    // No page is raised after this, so slots 0 to 23 stay on the screen, and the drag must name
    // slots 0 and 3, not 24 and 27. The split moves half of 5, rounded down to 2, into slot 1, the
    // first free one.
    Driver.Click("Next");
    Driver.Drag(Cell(0), Cell(3));
    Driver.Click(Cell(0), MouseButton::Right);
    EXPECT_THAT(Port->Calls,
                ElementsAre("RequestInventory(24)", "MoveInventory(7, 0, 3, Move)", "SplitInventory(7, 0, 1, 2)"));
}

TEST_F(ScriptedInventory, SendsNothingThatCannotWork) {
    // Fills the page, so that a split finds no room there even though SlotsTotal is 30. The id is
    // 4294967296 + 1001, too large for 32 bits, and must be printed without losing its upper part.
    for (std::uint16_t slot = 1; slot < 24; ++slot)
        Port->Items.push_back({.Slot = slot, .InstanceId = 9, .DefinitionId = (1ULL << 32) + 1001, .Quantity = 1});
    Open();
    EXPECT_EQ(Reading(Driver, 1), "#4294968297");

    Driver.Click(Cell(0));
    EXPECT_TRUE(Driver.IsShown(Cell(0) + "/Selection"));
    Driver.Click(Cell(0));
    EXPECT_FALSE(Driver.IsShown("Selection"));
    // A stack of one cannot be split. The click sends nothing and leaves the status line as it
    // was.
    Driver.Click(Cell(1), MouseButton::Right);
    EXPECT_EQ(Driver.TextOf("Status"), "0 предметов");
    Driver.Click(Cell(0), MouseButton::Right);
    EXPECT_EQ(Driver.TextOf("Status"), "Нет свободного слота для разделения");
    Port->Inventory.IsValid = false;
    Driver.Drag(Cell(0), Cell(1));
    EXPECT_THAT(Port->Calls, IsEmpty());
}

TEST_F(ScriptedInventory, ThingsThatWearOutSwapRatherThanMerge) {
    // Both items have definition 1005 and differ in durability. The drags go both ways because the
    // rule has to hold whether the durable item is the one picked up or the one dropped on.
    Port->Items.push_back({.Slot = 1, .InstanceId = 2, .DefinitionId = 1005, .DurabilityMaximum = 10});
    Open();
    Driver.Drag(Cell(0), Cell(1));
    Driver.Drag(Cell(1), Cell(0));
    EXPECT_THAT(Port->Calls, ElementsAre("MoveInventory(7, 0, 1, Swap)", "MoveInventory(7, 1, 0, Swap)"));
}

TEST_F(ScriptedInventory, AnswersOnlyItsOwnRefusalsAndRetriesOnlyAStaleRevision) {
    const auto refuse = [&](MessageKind kind, RejectCode code) { Port->RequestRejected().Raise({kind, 1, code}); };
    // The window is still closed, so even a stale revision asks for nothing.
    refuse(MessageKind::InventoryRejected, RejectCode::InventoryRevisionMismatch);
    EXPECT_THAT(Port->Calls, IsEmpty());

    Open();
    refuse(MessageKind::InventoryRejected, RejectCode::Malformed);
    refuse(MessageKind::TransportAck, RejectCode::InventoryRevisionMismatch);
    EXPECT_EQ(Driver.TextOf("Status"), "Ошибка инвентаря: Malformed");
    refuse(MessageKind::InventoryRejected, RejectCode::InventoryRevisionMismatch);
    EXPECT_THAT(Port->Calls, ElementsAre("RequestInventory(0)"));
}

}  // namespace quarne::screens
