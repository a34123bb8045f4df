// The game in a web page. Arguments come from the page's address (?args=--trace+--lang+fr).
#include "AppDelegate.h"
#include "WebApp.h"

int main(int argc, char** argv) { return platform::runWeb(argc, argv, createGameApplication()); }
