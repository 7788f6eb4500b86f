#pragma once

// Inside a catch block: writes the message of the failure being handled to the error log.
void LogCurrentFailure();
