#pragma once

// One tuned parameter set of the difficulty formula F(x) = h + b ^ (m x + v).
struct FormulaBase {
  float funkBase = 0;          // b
  float horizontalOffcet = 0;  // h
  float verticallOffcet = 0;   // v
  float multiplier = 0;        // m
};
