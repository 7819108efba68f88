/*
 * An interface for usage reporting: it is started, told the current screen and given named events
 * with JSON fields.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start() = 0;
    virtual bool isStarted() const = 0;
    virtual void setCurrentScreen(const std::string& screenName) = 0;
    virtual void logEvent(const std::string& name, const nlohmann::json& fields) = 0;
};

}  // namespace engine
