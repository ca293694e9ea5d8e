/*
 * Offers easing curves as stateless static functions, so a caller can scale the returned weight to
 * whatever range it needs. Back and elastic results can leave 0..1 between the ends, so code that
 * uses them as a blend factor must accept overshoot.
 */
#pragma once
// Curves of one normalised argument: 0 gives 0 and 1 gives 1. The Back and Elastic curves take a magnitude m.

class EasingFunctionsSingle {
public:
    static float Linear(float t);
    static float EaseInSine(float t);
    static float EaseOutSine(float t);
    static float EaseInOutSine(float t);
    static float EaseInQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutQuad(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuart(float t);
    static float EaseOutQuart(float t);
    static float EaseInOutQuart(float t);
    static float EaseInQuint(float t);
    static float EaseOutQuint(float t);
    static float EaseInOutQuint(float t);
    static float EaseInExpo(float t);
    static float EaseOutExpo(float t);
    static float EaseInOutExpo(float t);
    static float EaseInCirc(float t);
    static float EaseOutCirc(float t);
    static float EaseInOutCirc(float t);
    // A larger m pulls further past the ends; m = 0 leaves the plain cubic curves.
    static float EaseInBack(float t, float m);
    static float EaseOutBack(float t, float m);
    static float EaseInOutBack(float t, float m);
    // The period is 1 - m.
    static float EaseInElastic(float t, float m);
    static float EaseOutElastic(float t, float m);
    static float EaseInOutElastic(float t, float m);
    // The other two bounce curves are built from this one, so a change here alters all three.
    static float EaseOutBounce(float t);
    static float EaseInBounce(float t);
    static float EaseInOutBounce(float t);
    static float SmoothStep(float t);
    static float SmootherStep(float t);
};
