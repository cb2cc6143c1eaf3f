// Light is summed here, in linear terms, and then encoded for the display. Under a power law the product of
// two encoded colours is their encoded product, so a fragment need only multiply its sRGB texel by the
// result. That keeps lighting gamma-correct at a price that a software rasteriser can pay.

uniform vec3 u_eye;
uniform vec3 u_hazeColor;  // sRGB.
uniform vec3 u_haze;       // Its start, the inverse of its depth, and its full amount.

out vec4 v_tint;  // Multiplies the texel; premultiplied.
out vec3 v_veil;  // Is added to it: haze, sheen and the highlight's overlay.
#ifdef TEXTURED
out vec2 v_uv;
#endif

#ifdef LIT
uniform vec3 u_keyFrom;
uniform vec3 u_keyColor;
uniform vec3 u_fillFrom;
uniform vec3 u_fillColor;
uniform vec3 u_ambient;
uniform float u_gloss;

// Light wraps a little way round a form, as it does from a window rather than a point.
float Diffuse(vec3 normal, vec3 from) {
    const float WRAP = 0.2;
    return max(dot(normal, from) + WRAP, 0.0) / (1.0 + WRAP);
}
#endif

#ifdef GLOSSY
out vec3 v_normal;
out vec3 v_halfway;
#endif

vec3 Encode(vec3 linear) {
    return pow(max(linear, 1e-6), vec3(1.0 / 2.2));
}

void main() {
    vec3 position = WorldPosition();
    gl_Position = u_viewProjection * vec4(position, 1.0);
    vec4 color = a_color * i_color;
    vec3 sheen = vec3(0.0);

#ifdef LIT
    vec3 normal = WorldNormal();
    color.rgb *= u_ambient * (0.75 + 0.25 * normal.y) + u_keyColor * Diffuse(normal, u_keyFrom) +
                 u_fillColor * Diffuse(normal, u_fillFrom);

    vec3 toEye = normalize(u_eye - position);
    
    // Lacquer mirrors its surroundings where it is seen edge-on.
    float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    sheen = (u_ambient + u_fillColor) * (0.15 * u_gloss * grazing * grazing * grazing * grazing);
#ifdef GLOSSY
    v_normal = normal;
    // As a photographer would, bring the light round towards the eye: it then catches every rounded edge.
    v_halfway = normalize(toEye + 0.6 * u_keyFrom);
#else
    // A satin finish spreads its highlight so wide that the vertices are enough to carry it.
    sheen += u_keyColor * (0.4 * u_gloss * pow(max(dot(normal, normalize(toEye + u_keyFrom)), 0.0), 40.0));
#endif
#endif

    float clearness = 1.0 - clamp((distance(position, u_eye) - u_haze.x) * u_haze.y, 0.0, 1.0);
    float haze = u_haze.z * (1.0 - clearness * clearness);
    v_tint = vec4(Encode(color.rgb) * (1.0 - haze) * (1.0 - i_overlay.a), 1.0) * color.a;
    v_veil = mix(mix(sheen, u_hazeColor, haze), i_overlay.rgb, i_overlay.a) * color.a;
#ifdef TEXTURED
    v_uv = a_uv;
#endif
}
