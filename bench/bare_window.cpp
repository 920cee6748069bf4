// The yardstick for the editor's start: a bare Qt main window of the editor's first-start shape
// (800x600; a menu bar with four menus; a tool bar with the editor's eleven actions and their
// theme icons; a line edit and a push button above a tree, a group box with two radio buttons and
// a push button below it; a status bar), doing nothing else: no file, no settings, no window
// icon, no second-start check.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor")) {
        const QStringList themes{"breeze", "Adwaita", "oxygen", "Tango"};
        for (const QString& theme : themes) {
            const auto installed = [&](const QString& base) {
                return QFile::exists(base + '/' + theme + "/index.theme");
            };
            if (std::any_of(QIcon::themeSearchPaths().cbegin(), QIcon::themeSearchPaths().cend(),
                            installed)) {
                QIcon::setFallbackThemeName(theme);
                break;
            }
        }
    }
    QMainWindow window;
    for (const char* menu : {"&File", "&Edit", "&View", "&Help"})
        window.menuBar()->addMenu(QLatin1String(menu));
    QToolBar* tools = window.addToolBar(QStringLiteral("toolbar"));
    for (const char* icon :
         {"document-new", "document-open", "view-refresh", "document-save", "document-save-as",
          "dialog-ok-apply", "", "edit-add", "edit-copy", "document-properties", "edit-delete"}) {
        if (!*icon)
            tools->addSeparator();
        else
            tools->addAction(QIcon::fromTheme(QLatin1String(icon)), QLatin1String(icon));
    }
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLineEdit(central));
    filter->addWidget(new QPushButton(QStringLiteral("Find key"), central));
    layout->addLayout(filter);
    layout->addWidget(new QTreeWidget(central));
    auto* panel = new QGroupBox(QStringLiteral("Key"), central);
    auto* keys = new QHBoxLayout(panel);
    keys->addWidget(new QRadioButton(QStringLiteral("Assign"), panel));
    keys->addWidget(new QPushButton(QStringLiteral("None"), panel));
    keys->addWidget(new QRadioButton(QStringLiteral("Clear"), panel));
    layout->addWidget(panel);
    window.setCentralWidget(central);
    window.statusBar();
    window.resize(800, 600);
    window.show();
    return app.exec();
}
