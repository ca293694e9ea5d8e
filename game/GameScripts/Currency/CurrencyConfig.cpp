/*
 * Ties the currency's icon link to the data key "Icon".
 */
#include "game/GameScripts/Currency/CurrencyConfig.h"

void CurrencyConfig::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Icon", Icon); }
