#pragma once

#include <thread>

class QByteArray;
class QIcon;
class QString;
class QWidget;

// The main window's icon: the desktop's hotkeys icon, or its keyboard settings icon when the
// icon theme lacks the first.
QIcon editorWindowIcon();

// Single-instance id: the X display the editor opens (see displayToOpen), so that editors on
// different displays do not meet.
QString singleInstanceId(const QByteArray& display);

// The X display the program is to open, as named by -display or DISPLAY (empty when neither
// names one); a null array when -platform or QT_QPA_PLATFORM names another platform than X11.
QByteArray displayToOpen(int argc, char** argv);

// Until displayOpened(), Qt's messages are held back, and when Qt cannot connect to the display
// and would abort, `failed` is called instead, which must not return. Asking the display first
// would cost every start a connection of its own.
void whenDisplayFails(void (*failed)());
void displayOpened();

// Reads the desktop's font configuration on a thread of its own while the application object
// connects to the display. Qt would read it on the main thread when the window first measures a
// text, some 6 ms of work; read meanwhile, the window is up 1-4 ms sooner. Joined when destroyed.
class FontConfigurationReader
{
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

private:
    std::thread reader;
};

// Shows the window and hands it to the X server at once, rather than when the event loop next
// waits: what is left to do after the window is up (its icon) must not keep it from appearing.
void showNow(QWidget* window);
