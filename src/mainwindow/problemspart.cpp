#include "problemspart.h"

#include "editedfile.h"
#include "hotkeysfile.h"

#include <QLabel>

ProblemsPart::ProblemsPart(const EditedFile* file, const ZemKeymap* keymap, QWidget* labelParent)
    : QObject(labelParent), file(file), keymap(keymap), count(new QLabel(labelParent))
{
    count->setObjectName(QStringLiteral("problemCount"));
    count->hide();
}

void ProblemsPart::refresh()
{
    // Flags only: the texts are made when a row's tool tip is read.
    const HotkeysModel& model = file->model();
    const QVector<const Binding*> bindings = model.rows();
    QVector<int> problems(bindings.size());
    int withProblems = 0;
    for (int i = 0; i < bindings.size(); ++i) {
        problems[i] = bindingProblems(*bindings.at(i), keymap);
        withProblems += problems.at(i) != 0;
    }
    emit found(problems);
    showCount(withProblems);
}

void ProblemsPart::readFiles(bool editedFileWritten)
{
    // What the rows show is theirs; the rest of check's findings have no row to stand on. The
    // files as loaded were scanned by the loader already; a written file is read again.
    const HotkeysModel& model = file->model();
    withoutRow = editedFileWritten
                     ? checkHotkeysFile(file->path(), CheckScope::NoBindingShows)
                     : checkHotkeysEntries(file->path(), model.fileAsRead(), CheckScope::NoBindingShows);
    if (file->isMerged() && model.systemFileAsRead())
        withoutRow +=
            checkHotkeysEntries(file->systemPath(), *model.systemFileAsRead(), CheckScope::NoBindingShows);
    refresh();
}

void ProblemsPart::showCount(int rowProblems)
{
    const int total = rowProblems + withoutRow.size();
    count->setVisible(total > 0);
    //: In the status bar: how many findings the rows and the files have.
    count->setText(total == 1 ? tr("1 problem") : tr("%n problems", nullptr, total));
    QStringList listed;
    for (const Finding& finding : qAsConst(withoutRow))
        listed << QStringLiteral("%1:%2: %3")
                      .arg(printableText(finding.path))
                      .arg(finding.line)
                      .arg(finding.text);
    count->setToolTip(listed.join(QLatin1Char('\n')));
}
