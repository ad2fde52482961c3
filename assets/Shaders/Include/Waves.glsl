// The two waves of the water. WaterWave::HeightAt has the same formula.

// Each is the direction along X and Z, the amplitude and the wavelength. A missing wave is all zero.
uniform vec4 _QuarneWaterWave0;
uniform vec4 _QuarneWaterWave1;
uniform vec4 _QuarneWaterWaveSpeeds;

// Every pair below holds one number for each wave.
vec2 Wavelengths() {
    return max(vec2(_QuarneWaterWave0.w, _QuarneWaterWave1.w), 0.0001);
}

vec2 Amplitudes() {
    return max(vec2(_QuarneWaterWave0.z, _QuarneWaterWave1.z), 0.0) * step(0.00011, Wavelengths());
}

// Linear in the place, so it may be worked out for each vertex.
vec2 WavePhases(vec2 place, float seconds) {
    vec2 along = vec2(dot(place, _QuarneWaterWave0.xy), dot(place, _QuarneWaterWave1.xy));
    return _QuarneWaterWaveSpeeds.xy * seconds + 6.2831853 / Wavelengths() * along;
}

float WaveHeight(vec2 phases) {
    return dot(Amplitudes(), sin(phases));
}

// The rise per metre along X and Z.
vec2 WaveSlope(vec2 phases) {
    vec2 steepness = Amplitudes() * 6.2831853 / Wavelengths() * cos(phases);
    return _QuarneWaterWave0.xy * steepness.x + _QuarneWaterWave1.xy * steepness.y;
}
