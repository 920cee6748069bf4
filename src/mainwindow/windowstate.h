#pragma once

class QMainWindow;
class QTreeWidget;

// The window's size, state and tree columns as the user left them, kept in the settings.
// Restoring fits the window inside the screen it is on, whatever size was kept.
void restoreWindowState(QMainWindow* window, QTreeWidget* tree);
void saveWindowState(const QMainWindow* window, const QTreeWidget* tree);

// Each shown column as wide as its widest text, the rows of closed groups included.
void fitColumnsToTexts(QTreeWidget* tree);
