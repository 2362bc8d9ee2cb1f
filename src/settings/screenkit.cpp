/*
 * Shared helpers for colours, drawing, field checks, the password question, saving and reading a
 * form. The validators are attached to fields, and readForm runs them again through firstInvalid
 * after the user has finished. It returns true only when every field passes.
 */
#include "settings/screenkit.hpp"

namespace zandor::settings {

void useSettingsColours(App& app, Form& form) {
    form.labelColor = app.show.aKleur[0];
    form.valueColor = app.show.aKleur[3];
}

void verticalLine(App& app, int col, int top, int bottom) {
    app.con.screen().box(top, col, bottom, col, FrameSingle);
}

void sayInColour(App& app, int colour, int row, int col, std::string_view text) {
    KLEUR(app, colour);
    app.con.screen().say(row, col, text);
    KLEUR(app, 1);
}

void statusLine(App& app, std::string_view text, int col) {
    app.con.screen().say(23, col, PADRIGHT(text, 80));
}

Validator oneOf(std::string_view letters) {
    // Keeps its own copy of the letters, since the validator outlives the call and a string_view
    // may not.
    return [allowed = std::string(letters)](Field& f) {
        const std::string v = AllTrim(f.text());
        return v.size() == 1 && allowed.find(v[0]) != std::string::npos;
    };
}

Validator notEmpty() {
    return [](Field& f) { return !Empty(f.text()); };
}

bool adminGate(App& app, const std::string& wrongPassword) {
    return administratorGate(app, Gate::Short, {"U bent niet bevoegd!", wrongPassword, "Waarschuwing"});
}

// An empty failure text makes a failed save silent; the caller then has only the result.
bool saveShow(App& app, const std::function<void(ShowSettings&)>& change, const std::string& failure) {
    if (saveShowSettings(app, change)) return true;
    if (!failure.empty()) MEDEDELING(app, failure);
    return false;
}

std::string groupCode(int g) { return StrZero(g, 2); }

int firstInvalid(Form& form) {
    for (int n = 1; n <= form.fieldCount(); ++n) {
        if (!form.field(n).validate()) return n;
    }
    return 0;
}

bool readForm(Form& form) {
    form.paint();
    int from = 1;
    for (;;) {
        if (!form.readFields(from, form.fieldCount())) return false;
        // If field 3 is the first to fail, reading resumes at field 3, not at 1.
        from = firstInvalid(form);
        if (from == 0) return true;
    }
}

int predicateRows(const App& app) { return app.session.cLandOrganisatie == "B" ? 7 : 6; }

}  // namespace zandor::settings
