/*
 * Asks for passwords in modal boxes and decides from the answers who may work and who may pass a
 * gate. administratorGate tests the number of the current user, then goes through askPassword,
 * which checks the typed text against the users file or has a first password set. The session
 * carries the state between these calls: the current user, the flags of who has a password, and
 * the bits of the gates passed, which count only while a GateMemory lives. chooseUserAtStart loads
 * the names and flags first and switches the user last.
 */
#include "platform/zandor/app/passwords.hpp"

#include <optional>

#include "platform/console/console.hpp"
#include "platform/forms/read.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/modalbox.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/app/users.hpp"

namespace zandor {

namespace {

constexpr int kPasswordWidth = 11;
const std::string kPasswordPicture(kPasswordWidth, 'X');

bool validPasswordUser(int n) { return n >= 1 && n <= 9; }

std::string userLabel(const App& app, int n) {
    std::string name = AllTrim(app.session.aUserNaam[static_cast<std::size_t>(n - 1)]);
    return "gebruiker " + std::to_string(n) + (name.empty() ? "" : " (" + name + ")");
}

// Reads masked password fields (in the password colour); nullopt when left with Esc. The
// typed texts lose their trailing blanks.
std::optional<std::vector<std::string>> readMasked(App& app, Screen& screen,
                                                   const std::vector<std::pair<int, int>>& places) {
    const ColorSet before = screen.colors();
    screen.setColor(app.show.aKleur[8]);
    // The vector has its full size before the fields are made on its elements and does not grow
    // while the list lives; the typed texts are read back from it after ZDREAD.
    std::vector<Value> values(places.size(), Value(std::string(kPasswordWidth, ' ')));
    GetList list;
    for (std::size_t i = 0; i < places.size(); ++i) {
        Field field(places[i].first, places[i].second, values[i], kPasswordPicture);
        field.masked();
        list.add(field);
    }
    screen.setCursor(CursorShape::Normal);
    ZDREAD(app.con, list);
    screen.setCursor(CursorShape::Off);
    screen.setColors(before);
    // ZDREAD's own result is not used: the last key tells whether the fields were left with Esc,
    // and then whatever was typed is dropped.
    if (app.con.keyboard().lastKey() == Key::Esc || app.con.keyboard().closeRequested()) return std::nullopt;
    std::vector<std::string> typed;
    for (auto& v : values) typed.push_back(Trim(std::get<std::string>(v)));
    return typed;
}

// A user without a password sets one: typed twice, not empty, stored under the lock.
PasswordAnswer setFirstPassword(App& app, int n) {
    // An empty or unequal entry starts again with blank fields; Esc, a failed save or a stored
    // password ends the loop.
    while (true) {
        // Declared outside the block so that the box is closed, and the screen restored, before a
        // message opens.
        std::optional<std::vector<std::string>> typed;
        {
            ModalBox box(app, 50, 5, 2, "Nieuw wachtwoord");
            box.screen().say(0, 1, "Er is nog geen wachtwoord voor " + userLabel(app, n) + ".");
            box.screen().say(1, 1, "Geef eerst een wachtwoord op.");
            box.screen().say(3, 1, "Nieuw wachtwoord : ");
            box.screen().say(4, 1, "Nogmaals         : ");
            typed = readMasked(app, box.screen(), {{3, 20}, {4, 20}});
        }
        if (!typed) return PasswordAnswer::cancelled;
        const std::string& first = (*typed)[0];
        if (first.empty()) {
            MEDEDELING(app, Comes::sometimes, "Een leeg wachtwoord is niet toegestaan.", "Attentie");  // a refusal
            continue;
        }
        if (first != (*typed)[1]) {
            MEDEDELING(app, Comes::sometimes, "De twee wachtwoorden zijn niet gelijk.", "Attentie");  // a refusal
            continue;
        }
        bool hashed = true;
        bool lockedElsewhere = false;
        // Two things can fail apart from each other: `hashed` tells whether setPassword succeeded
        // inside the callback, `saved` whether saveUsers did. The password counts as set only when
        // both hold.
        const bool saved =
            saveUsers(app, [&](UsersFile& file) { hashed = file.setPassword(n, first, app.hashCost); }, &lockedElsewhere);
        if (!saved || !hashed) {
            if (lockedElsewhere) tellSettingsLockedElsewhere(app, "Het wachtwoord is niet bewaard.");
            else MEDEDELING(app, Comes::sometimes, "Het wachtwoord is niet bewaard.", "Attentie");  // a fault
            return PasswordAnswer::cancelled;  // said already; no "wrong password" after it
        }
        return PasswordAnswer::correct;
    }
}

}  // namespace

bool PASSWORD(App& app, int n) { return askPassword(app, n) == PasswordAnswer::correct; }

PasswordAnswer askPassword(App& app, int n) {
    // A number outside 1-9 stops here, before it is used as index n - 1 into the session's arrays.
    if (!validPasswordUser(n)) return PasswordAnswer::wrong;
    if (const UsersFile file = UsersFile::load(app); !file.usable()) {
        file.tellFault(app);
        return PasswordAnswer::wrong;  // the gate then refuses as it does for a wrong password
    }
    loadUserNames(app);  // a password set meanwhile on another workstation counts
    if (!app.session.aUserHeeftWachtwoord[static_cast<std::size_t>(n - 1)]) return setFirstPassword(app, n);
    std::optional<std::vector<std::string>> typed;
    {
        std::string prompt = "Wachtwoord " + userLabel(app, n) + ": ";
        // Room for a blank, the prompt, the field and two blanks. For user 3 without a name the
        // prompt is 24 characters: the box is 38 wide inside and the field takes columns 25 to 35.
        ModalBox box(app, Len(prompt) + kPasswordWidth + 3, 1, 2, "Wachtwoord");
        box.screen().say(0, 1, prompt);
        typed = readMasked(app, box.screen(), {{0, 1 + Len(prompt)}});
    }
    if (!typed) return PasswordAnswer::cancelled;
    // The file is loaded again after the typing, so the check runs against what is stored now and
    // not against what stood there when the box opened.
    if (!UsersFile::load(app).verify(n, (*typed)[0])) return PasswordAnswer::wrong;
    markPasswordSet(app, n);
    // Comes after verify, as it needs the typed text and that text must be the right one.
    rehashWhenOutdated(app, n, (*typed)[0]);
    return PasswordAnswer::correct;
}

bool administratorGate(App& app, Gate gate, const GateTexts& texts) {
    const std::string& user = app.session.cUserNummer;
    // Whose password is asked: the current user's own, unless the gate below sets it to 9.
    int asked = app.session.nUserNummer;
    switch (gate) {
        case Gate::Short:
            if (user != "9") {
                MEDEDELING(app, Comes::sometimes, texts.refusal, texts.title);  // a refusal
                return false;
            }
            asked = 9;
            break;
        case Gate::Financial:
            if (user != "8" && user != "9") {
                MEDEDELING(app, Comes::sometimes, texts.refusal, texts.title);  // a refusal
                return false;
            }
            break;
        case Gate::Management:
            if (user != "8" && user != "9") {
                MEDEDELING(app, Comes::sometimes, texts.refusal, texts.title);  // a refusal
                return false;
            }
            // User 8 may come this far, but has to give the password of user 9.
            asked = 9;
            break;
        case Gate::OwnPassword:
            break;
    }
    // The bit belongs to the user whose password was given, not to the gate: 9 gives 1 << 9 = 512,
    // so a password passed at Short also serves Management in the same menu choice. The number
    // tests above have run by then and are not skipped.
    const unsigned passedBit = 1u << asked;
    if (app.session.gateMemories > 0 && (app.session.gatesPassed & passedBit) != 0) return true;
    switch (askPassword(app, asked)) {
        case PasswordAnswer::correct:
            if (app.session.gateMemories > 0) app.session.gatesPassed |= passedBit;
            return true;
        case PasswordAnswer::cancelled:
            return false;
        case PasswordAnswer::wrong:
            break;
    }
    MEDEDELING(app, Comes::sometimes, texts.wrongPassword, texts.title);  // a refusal
    return false;
}

// `saved_` takes the outer choice's bits before they are cleared, so the inner choice starts with
// none; the destructor gives them back and drops those gained inside. Objects must therefore end
// in the reverse order of their making, as locals do.
GateMemory::GateMemory(App& app) : app_(app), saved_(app.session.gatesPassed) {
    ++app_.session.gateMemories;
    app_.session.gatesPassed = 0;
}

GateMemory::~GateMemory() {
    --app_.session.gateMemories;
    app_.session.gatesPassed = saved_;
}

// When financeRightsActive is false the gate is not reached and nothing is asked.
bool financeMenuGate(App& app, const GateTexts& texts) {
    return !financeRightsActive(app) || administratorGate(app, Gate::Financial, texts);
}

bool chooseUserAtStart(App& app) {
    loadUserNames(app);
    // Without a usable users file no password can be checked: the user is told (and works
    // without administrator rights until the file is restored).
    const UsersFile users = UsersFile::load(app);
    if (!users.usable()) users.tellFault(app);
    int n = 0;
    {
        ModalBox box(app, 34, 11, 2, "Gebruiker");
        Screen& screen = box.screen();
        for (int u = 1; u <= 9; ++u) {
            std::string name = AllTrim(app.session.aUserNaam[static_cast<std::size_t>(u - 1)]);
            screen.say(u - 1, 2, std::to_string(u) + "  " + (name.empty() ? "Gebruiker " + std::to_string(u) : name));
        }
        screen.say(10, 2, "Gebruikersnummer (1-9): ");
        // Proposes the current user's number; Enter alone then keeps it.
        Value number = app.session.cUserNummer;
        GetList list;
        list.add(Field(10, 26, number, "9", [](Field& f) { return Val(f.text()) >= 1 && Val(f.text()) <= 9; }));
        screen.setCursor(CursorShape::Normal);
        ZDREAD(app.con, list);
        if (app.con.keyboard().lastKey() == Key::Esc || app.con.keyboard().closeRequested()) return false;
        n = static_cast<int>(Val(std::get<std::string>(number)));
    }
    if (!validPasswordUser(n)) return false;
    // The flag comes from loadUserNames above; for a user without a password nothing is asked
    // here, and none is set.
    if (users.usable() && app.session.aUserHeeftWachtwoord[static_cast<std::size_t>(n - 1)]) {
        int attempts = 0;
        for (PasswordAnswer answer; (answer = askPassword(app, n)) != PasswordAnswer::correct;) {
            // Esc gives up at once. The first and second wrong password show the message and ask
            // again; the third returns without it.
            if (answer == PasswordAnswer::cancelled || ++attempts >= 3) return false;
            MEDEDELING(app, Comes::sometimes, "Fout wachtwoord.", "Attentie");  // a refusal
        }
    }
    switchUser(app, n);
    return true;
}

}  // namespace zandor
