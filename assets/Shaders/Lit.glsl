#include "Shaders/Include/Mesh"

// From 0 (matt) to 1 (polished).
uniform float _Smoothness;

VARYING vec4 color;
VARYING vec2 texCoord;
VARYING vec4 fog;
VARYING vec3 shadowPoint;
#ifdef RICH
VARYING vec3 position;
VARYING vec3 normal;
#else
VARYING vec3 sunnyColor;
#endif

#ifdef VERTEX
void main() {
#ifndef RICH
    vec3 position, normal;
#endif
    PlaceVertex(position, normal);
    gl_Position = viewProjection * vec4(position, 1.0);
    color = VertexColor();
    texCoord = vertexTexCoord;
    fog = FogAt(position);
    shadowPoint = ShadowPoint(position, normal);
#ifndef RICH
    sunnyColor = Lit(color.rgb, AmbientLight(normal), Sunlit(normal));
    color.rgb = Lit(color.rgb, AmbientLight(normal), 0.0);
#endif
}
#elif defined(RICH)
void main() {
    vec4 surface = Textured(color, texCoord);
    vec3 facing = normalize(normal);
    float sun = Sunlit(facing) * SunVisibility(shadowPoint);
    float alignment = max(dot(facing, normalize(sunDirection - normalize(position))), 0.0);
    float highlight = _Smoothness * sun * pow(alignment, 4.0 + 120.0 * _Smoothness);
    outColor = vec4(Fogged(Lit(surface.rgb, AmbientLight(facing), sun) + highlight, fog), surface.a);
}
#else
void main() {
#ifdef SHADOWS
    vec3 lit = mix(color.rgb, sunnyColor, SunVisibility(shadowPoint));
#else
    vec3 lit = sunnyColor;
#endif
    vec4 surface = Textured(vec4(lit, color.a), texCoord);
    outColor = vec4(Fogged(surface.rgb, fog), surface.a);
}
#endif
