// The window and its dialogs on small and scaled screens (run by screens.sh on X servers of its
// own: scale 1.5 and 2 through QT_SCALE_FACTOR, and fonts at 192 dpi through Xft.dpi): everything
// opens inside the screen with its buttons in reach, and the keyboard map leaves the tree rows.
#include "bindingsdocument.h"
#include "handbook.h"
#include "keysconfform.h"
#include "reviewchanges.h"
#include "testenvironment.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowAndStatusBar();
    void dialogs();
    void mapLeavesTheTreeRows();

private:
    // Inside the screen's available area, in global coordinates.
    void inside(const QWidget* widget, const char* what) const
    {
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        QVERIFY2(available.contains(global),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 is not inside %6x%7")
                                .arg(QLatin1String(what))
                                .arg(global.x())
                                .arg(global.y())
                                .arg(global.width())
                                .arg(global.height())
                                .arg(available.width())
                                .arg(available.height())));
    }

    std::unique_ptr<KeysConfForm> form;
    QRect available;
};

void TestScreens::init()
{
    const QString user = QString::fromLocal8Bit(qgetenv("ZEM_USER_DIR")) + QLatin1String("/keyshortcutrc");
    QVERIFY(writeFile(QString::fromLocal8Bit(qgetenv("ZEM_SYSTEM_DIR")) + QLatin1String("/keyshortcutrc"),
                      "[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\nCtrl|k=ZEMWM_KILL\n"));
    QVERIFY(writeFile(user, "[ShortCutKeys]\nAlt|F5=ZEMWM_LOCK\n"));
    // A size kept from a larger screen or a smaller scale.
    QSettings().setValue(QStringLiteral("/Width"), 1400);
    QSettings().setValue(QStringLiteral("/Height"), 1100);
    form.reset();
    form = std::make_unique<KeysConfForm>();
    QVERIFY(form->init(user));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    available = form->screen()->availableGeometry();
}

void TestScreens::windowAndStatusBar()
{
    inside(form.get(), "the window");
    inside(form->statusBar(), "the status bar");
    QVERIFY(form->statusBar()->isVisible());
}

void TestScreens::dialogs()
{
    form->findChild<QAction*>(QStringLiteral("handbookAction"))->trigger();
    auto* handbook = form->findChild<Handbook*>();
    QVERIFY(handbook && QTest::qWaitForWindowExposed(handbook));
    inside(handbook, "the handbook");
    inside(handbook->findChild<QDialogButtonBox*>()->buttons().value(0), "the handbook's Close button");
    handbook->close();
    ReviewChanges review(form->findChild<BindingsDocument*>(), form.get());
    review.show();
    QVERIFY(QTest::qWaitForWindowExposed(&review));
    inside(&review, "Review Changes");
    inside(review.findChild<QDialogButtonBox*>()->buttons().value(0), "Review Changes' Close button");
}

void TestScreens::mapLeavesTheTreeRows()
{
    auto* tree = form->findChild<QTreeWidget*>();
    auto* dock = form->findChild<QDockWidget*>();
    dock->show();
    // Shown docked, then floated where the tree would be left fewer than eight rows.
    QVERIFY(QTest::qWaitFor([&] { return dock->isVisible() && dock->width() > 0; }));
    QTest::qWait(50);
    const int row = qMax(tree->sizeHintForRow(0), tree->fontMetrics().height());
    QVERIFY2(tree->viewport()->height() >= 8 * row,
             qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(tree->viewport()->height()).arg(row)));
    inside(dock, "the keyboard map");
    inside(form.get(), "the window beside the map");
}

ZEM_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
