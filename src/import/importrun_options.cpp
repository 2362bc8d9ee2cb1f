// The import's form: seven questions answered J or N, then two confirmations.
#include "import/importsteps.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// One entry drives a question from screen to result: the form draws it at `row`, and the pointer
// to member says which option fills the field beforehand and takes the answer afterwards. A
// further question needs only an entry here, with rows that are still free.
struct OptionQuestion {
    int row;                 // the row of the field and of the question's last line
    std::string firstLine;   // on the row above, for a question of two lines
    std::string fieldLine;
    bool ImportOptions::*answer;
};

// A two-line question also takes the row above its own: the one at 11 covers 10 and 11, while the
// one at 8, with an empty first line, covers 8 alone.
const std::vector<OptionQuestion>& optionQuestions() {
    static const std::vector<OptionQuestion> questions = {
        {6, "Jeugdleden indelen bij showgroep 20 \"Jeugdshow\" voor een", "afzonderlijke jeugdshow (j/n)",
         &ImportOptions::youthShow},
        {8, "", "Ter erkenning indelen bij showgroep 11 \"Ter erkenning\" (j/n)", &ImportOptions::recognition},
        {11, "Kennismakingsklasse (erkenning) indelen bij showgroep", "12 \"Kennismakingsklasse\" (j/n)",
         &ImportOptions::introduction},
        {14, "Vrije klasse (spiegel) indelen bij showgroep", "13 \"Spiegel der Fokkerij (j/n)",
         &ImportOptions::freeClass},
        {17, "Europese klasse konijnen indelen bij showgroep", "30 \"Europese klasse\" (j/n)",
         &ImportOptions::europeanClass},
        {19, "", "Keurmeesters, almanak en speciaalclubs importeren (j/n)", &ImportOptions::codeFiles},
        {21, "", "Na import de bestanden van Animal Office verwijderen (j/n)", &ImportOptions::deleteDelivered},
    };
    return questions;
}

std::string yesNoText(bool yes) { return yes ? Session::ja : Session::nee; }

}  // namespace

bool askImportOptions(App& app, ImportOptions& options) {
    InputScreen screen(app, "Import gegevens", "Animal Office");
    screen.explain(5, {{2, "Lees eerst de handleiding en beantwoord daarna rustig de vragen."},
                       {3, "Heeft u de \"Eenmalige zaken bij import uit Animal Office\" al gedaan?"}},
                   4);
    // Kept in the order of the questions, since the loop below pairs answer and question by index.
    std::vector<Field*> answers;
    for (const OptionQuestion& q : optionQuestions()) {
        if (!q.firstLine.empty()) screen.explain(5, {{q.row - 1, q.firstLine}});
        screen.prompt(q.row, 5, q.fieldLine, 62);
        // The field starts from the value passed in, so the defaults of ImportOptions show as the
        // proposed answers: `youthShow` as no, `recognition` as yes.
        answers.push_back(&screen.field(q.row, 71, yesNoText(options.*q.answer), "!", yesNo()));
    }
    screen.status(Session::cTekstPagedown);
    for (;;) {
        if (!screen.read() || closeRequested(app)) return false;
        // Copied before the confirmations, so `options` may already have changed when false is
        // returned; the caller uses it only after true. Anything but the yes letter counts as no.
        for (std::size_t i = 0; i < answers.size(); ++i)
            options.*optionQuestions()[i].answer = answers[i]->trimmed() == Session::ja;
        // A no here or below returns to the same fields, which still hold what was typed.
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        const std::string sure = "Zeker weten (importeren in " + showNameWithYear(app.show) + ")";
        if (ANTWOORDJANEE(app, Comes::lastChance, sure, 2)) return true;  // cannot be undone
        if (closeRequested(app)) return false;
    }
}

}  // namespace zandor
