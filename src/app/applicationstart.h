#pragma once

#include <QApplication>
#include <memory>

// Creates the widget application. Qt aborts with its own lines when no display answers;
// here that ends the program with one line on standard error and exit code 1 instead.
// Qt's messages while the application is made are held back and passed on once it exists.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);
