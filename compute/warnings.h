#pragma once

#include <string>
#include <vector>

namespace compute {

// Where a check reports a problem to the user; show() returns when the user has read it.
class Warnings
{
public:
    virtual ~Warnings() = default;
    virtual void show(const std::string &text) = 0;
};

// Keeps every warning text in order, for the batch runner and for tests.
class RecordedWarnings : public Warnings
{
public:
    void show(const std::string &text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

} // namespace compute
