#pragma once
// A console on a ScriptedBackend, for tests: queue keys, run a screen, assert on rows.
//
//   ScriptedConsole con;
//   con.keys({Key::Down, Key::Enter});
//   con.type("Jansen");
//   ... run the screen ...
//   EXPECT_EQ(con.row(3).substr(0, 10), "Naam......");
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/console/console.hpp"
#include "platform/console/scripted_backend.hpp"

namespace zandor {

class ScriptedConsole : public Console {
public:
    ScriptedConsole();

    ScriptedBackend& script() { return *script_; }
    void keys(std::initializer_list<int> codes) { script_->keys(codes); }
    void type(std::string_view utf8) { script_->type(utf8); }
    // Keys typed ahead in one burst (see ScriptedBackend::typeAhead).
    void typeAhead(std::initializer_list<int> codes) { script_->typeAhead(codes); }
    void typeAhead(std::string_view utf8) { script_->typeAhead(utf8); }
    // Keys typed blind at a pace, through the terminal's key decoder (see ScriptedTyping).
    void typeBlind(int paceMs, std::initializer_list<std::string_view> texts) { script_->typeBlind(paceMs, texts); }
    std::size_t pendingKeys() const { return script_->pending(); }

    // A screen row as UTF-8 (80 characters), and the whole screen (25 rows joined by '\n').
    std::string row(int screenRow) const { return screen().rowUtf8(screenRow); }
    std::string snapshot() const { return screen().snapshotUtf8(); }
    // `length` characters of a screen row from column `col`, as UTF-8.
    std::string cells(int screenRow, int col, int length) const;

private:
    ScriptedBackend* script_;
};

}  // namespace zandor
