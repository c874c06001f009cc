/*
 * Carries out a line of text as a command on the headless game and answers in JSON. The first word
 * picks a method of Command from a table, and that method reads the remaining words, checks them
 * and acts. Afterwards the game settles and its events since the last good answer are handed over,
 * along with what the command put in `extras`. Failures travel as exceptions and become an error
 * reply.
 */
#include "drive/driver.h"

#include "drive/reports.h"
#include "drive/words.h"

namespace zandor {
namespace {

// Throws for a name that is not in the map, which serves both the table of commands and the phases
// of a touch.
template <class Value>
Value lookUp(const std::map<std::string, Value>& choices, const std::string& name) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw std::invalid_argument("unknown word: " + name);
    return found->second;
}

const BugKind& kindNamed(const std::string& name) {
    const auto found = std::ranges::find(allBugKinds, name, &BugKind::name);
    if (found == allBugKinds.end()) throw std::invalid_argument("unknown kind: " + name);
    return *found;
}

/// "Hammer" or "Bomb:3".
ToolEntry parseToolEntry(const std::string& word) {
    const std::size_t colon = word.find(':');
    // Without a colon, substr() is given npos and takes the whole word.
    const std::optional<Tool> tool = toolNamed(word.substr(0, colon));
    if (!tool) throw std::invalid_argument("unknown tool: " + word);
    // With no count given, an unlimited tool is entered with 0 and any other with 1.
    if (colon == std::string::npos) return {*tool, isUnlimited(*tool) ? 0 : 1};
    return {*tool, parseNumber(word.substr(colon + 1), -1, 1'000'000)};
}

/// One command being carried out. Each reads all of its words before it does anything.
struct Command {
    HeadlessGame& game;
    Album& album;
    // The driver's own bot, which stays from one command to the next; a Command lives for one
    // line.
    std::optional<Bot>& player;
    Words words;
    Json extras = Json::object();

    template <class Value>
    Value last(Value value) {
        words.end();
        return value;
    }

    void needLevel() const {
        // Goes first in the commands that use level(), which is null when no level is open.
        if (!game.level()) throw std::invalid_argument("no level is open");
    }

    void wait() { game.wait(last(words.real(0)) * 1s); }
    void tap() { game.tap(last(words.point())); }

    void touch() {
        using enum TouchPhase;
        const auto phase =
            lookUp<TouchPhase>({{"began", began}, {"moved", moved}, {"ended", ended}}, words.word());
        game.touch(phase, last(words.point()));
    }

    void back() { game.platform.key(last(Key::back)); }
    void suspend() { game.platform.applicationEvent(last(ApplicationEvent::applicationSuspend)); }
    void resume() { game.platform.applicationEvent(last(ApplicationEvent::applicationResume)); }
    void exit() { game.platform.applicationEvent(last(ApplicationEvent::applicationExit)); }

    void alert() {
        // Buttons are counted from 1 in the command and from 0 in the game. The lower limit of 1
        // keeps the index from wrapping round.
        const auto index = static_cast<std::size_t>(last(words.whole(1)) - 1);
        if (!game.platform.alerts.press(index)) throw std::invalid_argument("no open alert has that button");
    }

    void level() {
        const int number = words.whole(1, lastLevel);
        // The words after the number are tools, such as "Hammer Bomb:3"; with none, the basket is
        // empty.
        Basket basket;
        while (words.more()) basket.push_back(parseToolEntry(words.word()));
        game.openLevel(number, std::move(basket));
    }

    void lives() {
        needLevel();
        game.level()->field.lives.setLives(last(words.whole(1)));
    }

    void spawn() {
        needLevel();
        const BugKind& kind = kindNamed(words.word());
        const Point start = words.point();
        // The last number is a time in milliseconds, although spawn() calls it a speed.
        game.spawn(kind, start, last(words.real(1)) * 1ms);
    }

    void bot() {
        const double taps = last(words.real(0));
        // The old player goes in any case, so "bot 0" just takes it away.
        player.reset();
        if (taps > 0) player.emplace(game, taps, album);
    }

    void shot() { game.shot(words.rest()); }
    void state() { extras = last(reportState(game)); }

    void screen() {
        words.end();
        // Both lists are entered even when nothing is in them, so a reader finds the keys in each
        // reply to this command.
        Json& objects = extras["objects"] = Json::array();
        for (const DrawnObject& object : game.screen()) objects.push_back(report(object));
        Json& areas = extras["touchAreas"] = Json::array();
        for (const TouchArea& area : game.touchAreas()) areas.push_back(report(area));
    }
};

// A new command needs an entry here as well as a method, which takes no arguments and finds its
// words in the Command.
const std::map<std::string, void (Command::*)()> commands{
    {"wait", &Command::wait},     {"touch", &Command::touch},     {"tap", &Command::tap},
    {"back", &Command::back},     {"suspend", &Command::suspend}, {"resume", &Command::resume},
    {"exit", &Command::exit},     {"alert", &Command::alert},     {"level", &Command::level},
    {"lives", &Command::lives},   {"spawn", &Command::spawn},     {"shot", &Command::shot},
    {"screen", &Command::screen}, {"state", &Command::state},     {"bot", &Command::bot},
};

}  // namespace

std::string Driver::answer(const std::string& command) {
    Json reply;
    try {
        Command running{game_, album_, bot_, Words{command}};
        (running.*lookUp(commands, running.words.word()))();
        // Comes before the events are gathered, so what happens while the game settles is part of
        // this reply.
        game_.platform.settle();

        reply = {{"time", number(game_.platform.clock.now().count())}, {"events", Json::array()}};
        // The exchange empties the game's list, so an event is told once. When a command throws,
        // this line is not reached, and the events wait for the next good answer.
        for (const Event& event : std::exchange(game_.events, {})) reply["events"].push_back(report(event));
        reply.update(running.extras);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so an error comes without time or events.
        reply = {{"error", error.what()}};
    }
    // An indent of -1 keeps the JSON on one line. Text that is not valid UTF-8 is patched rather
    // than thrown over, which matters here outside the try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zandor
