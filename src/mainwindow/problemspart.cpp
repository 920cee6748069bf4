#include "problemspart.h"

#include "bindingtree.h"
#include "editedfile.h"
#include "hotkeysfile.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

ProblemsPart::ProblemsPart(QMainWindow* window, EditedFile* file, BindingTree* rows)
    : QObject(window), file(file), rows(rows), count(new QLabel(window))
{
    count->setObjectName(QStringLiteral("problemCount"));
    count->hide();
    // A permanent widget: no other message of the status bar hides it.
    window->statusBar()->addPermanentWidget(count);
    // After the tree has followed the step, so that the rows are there to be marked.
    connect(file, &EditedFile::bindingsChanged, this,
            [this] { QTimer::singleShot(0, this, &ProblemsPart::refresh); });
}

void ProblemsPart::refresh()
{
    const HotkeysModel& model = file->model();
    QHash<BindingId, QStringList> problems;
    for (const Binding* binding : model.rows()) {
        const QString what =
            QString::fromLocal8Bit(binding->key.isEmpty() ? QByteArray() : model.fileKeyOf(*binding)) +
            QLatin1Char('\n') + binding->command + QLatin1Char('\n') + QString::number(binding->function);
        auto it = known.find(what);
        if (it == known.end()) {
            QStringList texts;
            for (const Finding& finding : checkBinding(model, *binding))
                texts << finding.text;
            it = known.insert(what, texts);
        }
        if (!it->isEmpty())
            problems.insert(binding->id, *it);
    }
    rows->showProblems(problems);
    showCount(problems.size());
}

void ProblemsPart::readFiles()
{
    // What the rows show is theirs; the rest of check's findings have no row to stand on.
    static const QStringList ofRows{QStringLiteral("missing-program"), QStringLiteral("swallows-typing"),
                                    QStringLiteral("unreadable-key")};
    withoutRow.clear();
    QStringList paths{file->path()};
    if (file->isMerged())
        paths << file->systemPath();
    for (const QString& path : qAsConst(paths)) {
        for (const Finding& finding : checkHotkeysFile(path)) {
            if (!ofRows.contains(finding.code))
                withoutRow << finding;
        }
    }
    known.clear();
    refresh();
}

void ProblemsPart::showCount(int problemRows)
{
    rowProblems = problemRows;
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
