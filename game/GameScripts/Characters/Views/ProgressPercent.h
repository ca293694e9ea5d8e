#pragma once
// The bars above characters (recruiting, arrest) show a progress with its text in whole percent, rounded half
// away from zero ("100%" at 0.996, "57%" at 0.567).
#include <string>

class ProgressBar;

std::string ProgressPercentText(float progress);
// The bar's fill goes to the progress at once and its text follows; nothing without a bar.
void ShowProgressPercent(ProgressBar* bar, float progress);
